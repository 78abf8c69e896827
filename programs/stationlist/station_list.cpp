#include "programs/stationlist/station_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/kamenicky.h"
#include "programs/stationlist/name_order.h"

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

constexpr std::size_t kLongestNumber = 5;  // 65535
constexpr std::size_t kLineEnd = 2;        // CR LF

// A number below 1000 right-aligned in three columns and the blank, as
// "  7 ", and the same zero-filled, as "007 ", for the last three digits of
// a longer number.
struct NumberTexts {
  std::array<std::array<char, 4>, 1000> Aligned{}, ZeroFilled{};

  constexpr NumberTexts() {
    for (unsigned n = 0; n < 1000; ++n) {
      const char digits[3] = {static_cast<char>('0' + n / 100),
                              static_cast<char>('0' + n / 10 % 10),
                              static_cast<char>('0' + n % 10)};
      for (unsigned k = 0; k < 3; ++k) {
        ZeroFilled[n][k] = digits[k];
        const bool leading = (k == 0 && n < 100) || (k == 1 && n < 10);
        Aligned[n][k] = leading ? ' ' : digits[k];
      }
      Aligned[n][3] = ZeroFilled[n][3] = ' ';
    }
  }
};
constexpr NumberTexts kNumberTexts;

// The bytes of a station's line but its name's.
std::size_t LineSizeButName(std::uint16_t number) {
  const std::size_t width = number < 1000 ? 3 : number < 10000 ? 4 : 5;
  return width + 1 + kLineEnd;
}

// Writes one line at `out`, which has room for it and for a whole name
// field; returns its end. The number and the name's field are copies of
// fixed size; the end is put behind the name.
char* PutLine(char* out, const ListedStation& station) {
  const unsigned number = station.Number();
  if (number < 1000) {
    std::memcpy(out, kNumberTexts.Aligned[number].data(), 4);
  } else {
    const unsigned thousands = number / 1000;  // 1 to 65
    if (thousands >= 10) *out++ = static_cast<char>('0' + thousands / 10);
    *out++ = static_cast<char>('0' + thousands % 10);
    std::memcpy(out, kNumberTexts.ZeroFilled[number % 1000].data(), 4);
  }
  out += 4;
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
  stations_.Add(ListedStation(number, record));
  textSize_ += LineSizeButName(number) + name.size();
}

void StationListCollector::TakeAll(std::span<const StationRecordBytes> records) {
  for (const StationRecordBytes& record : records) StationListCollector::Take(record);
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
    // The line's end in a local, not in the captured variable, so that it
    // stays in a register through the part.
    char* at = end;
    for (const ListedStation& station : part) {
      at = PutLine(at, station);
      if (static_cast<std::size_t>(at - begin) >= kPiece) {
        more = put({begin, static_cast<std::size_t>(at - begin)});
        at = begin;
        if (!more) break;
      }
    }
    end = at;
    return more;
  });
  if (more && end != begin) put({begin, static_cast<std::size_t>(end - begin)});
}

}  // namespace rally
