/*
 * Converts station records between their 64 file bytes and the struct. Decoding and encoding copy
 * the length bytes and whole character fields unchanged, so odd lengths and leftover characters
 * survive a load and save; the limits are applied only when a text is read or set through the
 * methods.
 */
#include "rally/map/station_record.h"

#include <algorithm>

namespace rally {

namespace {

// One length byte and 8 characters from 45 on end at 54, where the reserved bytes begin.
constexpr std::size_t kAbbreviationOffset = 45;
constexpr std::size_t kReservedOffset = 54;

// Cuts the value to the field and leaves the characters after it as they were: AB stored over XYZ
// gives length 2 and characters ABZ.
template <std::size_t N>
void StoreText(std::uint8_t& length, std::array<char, N>& chars, std::string_view value) {
  const std::size_t n = std::min(value.size(), N);
  length = static_cast<std::uint8_t>(n);
  std::copy_n(value.begin(), n, chars.begin());
}

}  // namespace

std::string_view StationRecord::Name() const {
  // A decoded length byte may exceed the field, so it is capped here; the view points into this
  // record and must not outlive it.
  return {NameChars.data(), std::min<std::size_t>(NameLength, kNameMax)};
}

std::string_view StationRecord::Abbreviation() const {
  return {AbbreviationChars.data(), std::min<std::size_t>(AbbreviationLength, kAbbreviationMax)};
}

void StationRecord::SetName(std::string_view name) {
  StoreText(NameLength, NameChars, name);
}

void StationRecord::SetAbbreviation(std::string_view abbreviation) {
  StoreText(AbbreviationLength, AbbreviationChars, abbreviation);
}

StationRecord DecodeStationRecord(const StationRecordBytes& bytes) {
  StationRecord r;
  r.NameLength = bytes[kNameOffset];
  std::copy_n(bytes.begin() + kNameOffset + 1, kNameMax, r.NameChars.begin());
  for (std::size_t k = 0; k < kDirectionCount; ++k) r.Links[k] = EncodedLink(bytes, k);
  r.AbbreviationLength = bytes[kAbbreviationOffset];
  std::copy_n(bytes.begin() + kAbbreviationOffset + 1, kAbbreviationMax,
              r.AbbreviationChars.begin());
  std::copy_n(bytes.begin() + kReservedOffset, kReservedSize, r.Reserved.begin());
  return r;
}

StationRecordBytes EncodeStationRecord(const StationRecord& r) {
  StationRecordBytes bytes{};
  bytes[kNameOffset] = r.NameLength;
  std::copy_n(r.NameChars.begin(), kNameMax, bytes.begin() + kNameOffset + 1);
  for (std::size_t k = 0; k < kDirectionCount; ++k) {
    const std::size_t at = kLinksOffset + kLinkSize * k;
    // Low byte first: neighbour 300 is stored as 0x2C, 0x01.
    bytes[at] = static_cast<std::uint8_t>(r.Links[k].Neighbour & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(r.Links[k].Neighbour >> 8);
    bytes[at + 2] = r.Links[k].DistanceKm;
  }
  bytes[kAbbreviationOffset] = r.AbbreviationLength;
  std::copy_n(r.AbbreviationChars.begin(), kAbbreviationMax,
              bytes.begin() + kAbbreviationOffset + 1);
  std::copy_n(r.Reserved.begin(), kReservedSize, bytes.begin() + kReservedOffset);
  return bytes;
}

void ClearStationRecord(StationRecord& record) {
  record = StationRecord{};
}

}  // namespace rally
