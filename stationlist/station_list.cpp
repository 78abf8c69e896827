#include "stationlist/station_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <vector>

#include "common/kamenicky.h"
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

void AppendLine(std::string& text, std::size_t number, std::string_view name) {
  char digits[8];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  const auto width = static_cast<std::size_t>(end - digits);
  if (width < kNumberWidth) text.append(kNumberWidth - width, ' ');
  text.append(digits, width);
  text += ' ';
  text += name;
  text += "\r\n";
}

}  // namespace

void StationListCollector::Expect(std::size_t records) {
  listed_.reserve(listed_.size() + records);
}

void StationListCollector::Take(const StationRecordBytes& record) {
  ++taken_;
  const std::string_view name = EncodedName(record);
  if (IsListable(name)) listed_.emplace_back(static_cast<std::uint16_t>(taken_), name);
}

// The old program picked the smallest remaining name N times over; a radix
// sort gives the same lines at a cost linear in the bytes of the names.
std::string StationListCollector::Text() const {
  std::size_t bytes = 0;
  for (const NamedStation& station : listed_) bytes += kLongestNumber + 1 + station.Length + 2;
  std::string text;
  text.reserve(bytes);
  for (const std::uint16_t at : NameOrder(listed_))
    AppendLine(text, listed_[at].Number, listed_[at].Name());
  return text;
}

}  // namespace rally
