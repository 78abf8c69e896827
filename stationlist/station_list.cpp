#include "stationlist/station_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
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

// Writes one line at `out`, which has room for it; returns its end.
char* PutLine(char* out, std::uint16_t number, std::string_view name) {
  char digits[kLongestNumber];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  const auto width = static_cast<std::size_t>(end - digits);
  for (std::size_t k = width; k < kNumberWidth; ++k) *out++ = ' ';
  out = std::copy_n(digits, width, out);
  *out++ = ' ';
  out = std::copy_n(name.data(), name.size(), out);
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

}  // namespace

void StationListCollector::Expect(std::size_t records) {
  listed_.reserve(listed_.size() + records);
  PrefaultForWriting(listed_.data() + listed_.size(), records * sizeof(NamedStation));
}

void StationListCollector::Take(const StationRecordBytes& record) {
  ++taken_;
  const std::string_view name = EncodedName(record);
  if (IsListable(name)) listed_.emplace_back(static_cast<std::uint16_t>(taken_), name);
}

// The old program picked the smallest remaining name N times over; a radix
// sort gives the same lines at a cost linear in the bytes of the names.
std::string StationListCollector::Text() const {
  std::size_t room = 0;
  for (const NamedStation& station : listed_) room += kLongestNumber + 1 + station.Length + 2;
  std::string text;
  text.reserve(room);
  PrefaultForWriting(text.data(), room);
  text.resize(room);
  char* end = text.data();
  for (const std::uint16_t at : NameOrder(listed_))
    end = PutLine(end, listed_[at].Number, listed_[at].Name());
  text.resize(static_cast<std::size_t>(end - text.data()));
  return text;
}

}  // namespace rally
