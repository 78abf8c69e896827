#include "stationlist/station_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "stationlist/name_order.h"

namespace rally {

bool NameLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

bool IsListable(std::string_view name) {
  // Below the sentinel: empty, or a first byte below it.
  constexpr unsigned char kSentinel = 0xFB;  // "√"
  return name.empty() ||
         (name.front() != '-' && static_cast<unsigned char>(name.front()) < kSentinel);
}

namespace {

constexpr std::size_t kNumberWidth = 3;
constexpr std::size_t kLongestNumber = 5;  // 65535

constexpr std::size_t kLineEnd = 2;  // CR LF

// The bytes of a station's line but its name's.
std::size_t LineSizeButName(std::uint16_t number) {
  std::size_t width = 1;
  for (unsigned rest = number / 10u; rest > 0; rest /= 10u) ++width;
  return std::max(width, kNumberWidth) + 1 + kLineEnd;
}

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
  stations_.Reserve(records);
}

void StationListCollector::Take(const StationRecordBytes& record) {
  const auto number = static_cast<std::uint16_t>(++taken_);
  const std::string_view name = EncodedName(record);
  if (!IsListable(name)) return;
  stations_.Add(ListedStation(number, name));
  textSize_ += LineSizeButName(number) + name.size();
}

// The old program picked the smallest remaining name N times over; a radix
// sort gives the same lines at a cost linear in the bytes of the names.
void StationListCollector::WriteText(const std::function<bool(std::string_view)>& put) const {
  // Pieces of about this size; a line and a name field more fit behind.
  constexpr std::size_t kPiece = 64 * 1024;
  std::string buffer(kPiece + kLongestNumber + 1 + kNameMax + kLineEnd, '\0');
  char* const begin = buffer.data();
  char* end = begin;
  bool more = true;
  stations_.ForEachPart([&](std::span<const ListedStation> part) {
    for (const ListedStation& station : part) {
      if (!more) return;
      end = PutLine(end, station);
      if (static_cast<std::size_t>(end - begin) >= kPiece) {
        more = put({begin, static_cast<std::size_t>(end - begin)});
        end = begin;
      }
    }
  });
  if (more && end != begin) put({begin, static_cast<std::size_t>(end - begin)});
}

}  // namespace rally
