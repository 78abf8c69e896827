// The 64-byte station record of the map data file, and its byte codec.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rally/map/direction.h"

namespace rally {

inline constexpr std::size_t kStationRecordSize = 64;
inline constexpr std::size_t kNameMax = 20;
inline constexpr std::size_t kAbbreviationMax = 8;
inline constexpr std::size_t kReservedSize = 10;

// Where the name lies in a record: its length byte, then its characters.
inline constexpr std::size_t kNameOffset = 0;

// Where the links lie in a record: eight of a 16-bit neighbour (low byte
// first) and a km byte.
inline constexpr std::size_t kLinksOffset = 21;
inline constexpr std::size_t kLinkSize = 3;

// Highest station number a 16-bit link can name; also the most records a
// map may have to be numbered at all.
inline constexpr std::size_t kMaxStationNumber = 65535;

// One neighbour slot: a direction's link is Links[SlotOf(direction)].
struct StationLink {
  std::uint16_t Neighbour = 0;  // 0 = no neighbour
  std::uint8_t DistanceKm = 0;

  bool operator==(const StationLink&) const = default;
};

// Fields as they lie in the file. The length bytes are kept raw (a malformed
// file may say 200), and the characters behind a shorter value are kept too,
// so that a record read and written back is byte-for-byte the same.
struct StationRecord {
  std::uint8_t NameLength = 0;
  std::array<char, kNameMax> NameChars{};
  std::array<StationLink, kDirectionCount> Links{};
  std::uint8_t AbbreviationLength = 0;
  std::array<char, kAbbreviationMax> AbbreviationChars{};
  std::array<std::uint8_t, kReservedSize> Reserved{};

  // The value, its length cut to the field's maximum.
  std::string_view Name() const;
  std::string_view Abbreviation() const;

  // Stores a value cut to the field's maximum; old characters behind the new
  // length stay as leftovers.
  void SetName(std::string_view name);
  void SetAbbreviation(std::string_view abbreviation);

  // A direction made by a cast from a number that names none is refused
  // (std::out_of_range), never read beside the record.
  const StationLink& Link(Direction direction) const { return Links.at(SlotOf(direction)); }
  StationLink& Link(Direction direction) { return Links.at(SlotOf(direction)); }

  bool operator==(const StationRecord&) const = default;
};

using StationRecordBytes = std::array<std::uint8_t, kStationRecordSize>;

StationRecord DecodeStationRecord(const StationRecordBytes& bytes);
// The name of an encoded record, cut to the field's maximum, with nothing
// else decoded. The view points into `bytes`, at the name's field, whose
// kNameMax characters all lie there whatever the length.
inline std::string_view EncodedName(const StationRecordBytes& bytes) {
  const std::size_t length = bytes[kNameOffset] < kNameMax ? bytes[kNameOffset] : kNameMax;
  return {reinterpret_cast<const char*>(bytes.data()) + kNameOffset + 1, length};
}
// One link of an encoded record, slot 0 the first, with nothing else decoded.
inline StationLink EncodedLink(const StationRecordBytes& bytes, std::size_t slot) {
  const std::size_t at = kLinksOffset + kLinkSize * slot;
  return {static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8), bytes[at + 2]};
}
StationRecordBytes EncodeStationRecord(const StationRecord& record);

// All 64 bytes zero: empty name and abbreviation, no links, zero reserved.
void ClearStationRecord(StationRecord& record);

}  // namespace rally
