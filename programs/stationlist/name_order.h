// Stations in the byte order of their names, the order of the station list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "rally/map/station_record.h"

namespace rally {

// A listed station as the sort sees it: 24 bytes whose plain byte order is
// the order of the list. The name comes first, padded with zero bytes; then
// its length, so that a name comes before the same name with zero bytes
// added; then the number, high byte first, so that equal names keep the
// order of their numbers. Comparing such keys is comparing bytes, and a
// radix sort reads one byte of each key per pass, in memory order.
class ListedStation {
 public:
  static constexpr std::size_t kSize = 24;

  // A slot to be filled; its bytes are not set.
  ListedStation() = default;
  // The station of a map record, its name cut to the field.
  ListedStation(std::uint16_t number, const StationRecordBytes& record);

  std::string_view Name() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_[kLengthAt]};
  }
  std::uint16_t Number() const {
    return static_cast<std::uint16_t>(bytes_[kNumberAt] << 8 | bytes_[kNumberAt + 1]);
  }
  // The name's whole field, zero bytes behind the name, for a copy of fixed
  // size.
  const char* NameField() const { return reinterpret_cast<const char*>(bytes_.data()); }

  unsigned char Byte(std::size_t position) const { return bytes_[position]; }
  bool operator<(const ListedStation& other) const;

 private:
  static constexpr std::size_t kLengthAt = kNameMax + 1;
  static constexpr std::size_t kNumberAt = kLengthAt + 1;
  static_assert(kNumberAt + 2 == kSize);

  void SetLengthAndNumber(std::size_t length, std::uint16_t number);

  std::array<unsigned char, kSize> bytes_;
};

// Puts the stations in the order of the list: by name, byte by byte as
// unsigned values, a proper prefix before the longer name, equal names by
// number. Their keys agree in the first `agreed` bytes (fewer than
// ListedStation::kSize); `scratch` has room for as many stations. A radix sort: the cost grows with
// the bytes of the names, never with a count of comparisons.
void SortByName(std::span<ListedStation> stations, std::span<ListedStation> scratch,
                std::size_t agreed = 0);

}  // namespace rally
