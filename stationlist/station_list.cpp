#include "stationlist/station_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "common/kamenicky.h"
#include "common/prefault.h"
#include "stationlist/name_order.h"

namespace rally {

bool NameLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

bool IsListable(std::string_view name) {
  return !name.starts_with('-') && NameLess(name, "√"_kam);
}

namespace {

constexpr std::size_t kNumberWidth = 3;
constexpr std::size_t kLongestNumber = 5;  // 65535

constexpr std::size_t kLineRoom = kLongestNumber + 1 + 2;  // and the name

// Writes one line at `out`, which has room for it and for a whole name
// field; returns its end. The name's field is copied whole, a copy of fixed
// size, and the end put behind the name.
char* PutLine(char* out, const ListedStation& station) {
  char digits[kLongestNumber];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), station.Number()).ptr;
  const auto width = static_cast<std::size_t>(end - digits);
  for (std::size_t k = width; k < kNumberWidth; ++k) *out++ = ' ';
  out = std::copy_n(digits, width, out);
  *out++ = ' ';
  std::memcpy(out, station.NameField(), kNameMax);
  out += station.Name().size();
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

}  // namespace

void StationListCollector::Expect(std::size_t records) {
  listed_.reserve(listed_.size() + records);
  PrefaultForWriting(listed_.data() + listed_.size(), records * sizeof(ListedStation));
}

void StationListCollector::Take(const StationRecordBytes& record) {
  ++taken_;
  const std::string_view name = EncodedName(record);
  if (!IsListable(name)) return;
  listed_.emplace_back(static_cast<std::uint16_t>(taken_), name);
  nameBytes_ += name.size();
}

// The old program picked the smallest remaining name N times over; a radix
// sort gives the same lines at a cost linear in the bytes of the names. One
// table of room serves the sort and then the text, so that the pages of only
// one are mapped in (each costs as much as sorting a few hundred names).
std::string_view StationListCollector::Text() {
  const std::size_t textBytes = listed_.size() * kLineRoom + nameBytes_ + kNameMax;
  const std::size_t roomStations =
      std::max(listed_.size(), (textBytes + sizeof(ListedStation) - 1) / sizeof(ListedStation));
  room_.clear();
  room_.reserve(roomStations);
  PrefaultForWriting(room_.data(), roomStations * sizeof(ListedStation));
  room_.resize(roomStations);
  SortByName(listed_, room_);
  // Any object's bytes may be written as chars; the stations in the room are
  // not needed any more.
  char* const text = reinterpret_cast<char*>(room_.data());
  char* end = text;
  for (const ListedStation& station : listed_) end = PutLine(end, station);
  return {text, static_cast<std::size_t>(end - text)};
}

}  // namespace rally
