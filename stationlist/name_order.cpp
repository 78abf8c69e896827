#include "stationlist/name_order.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace rally {

namespace {

// Groups this small are put in order by insertion, which beats counting
// through 257 buckets once more.
constexpr std::ptrdiff_t kInsertionMax = 16;

// The character at `position` of a name as a bucket: 0 when the name has
// ended, else 1 + its byte.
class NameDigits {
 public:
  explicit NameDigits(const std::vector<NamedStation>& stations) : stations_(stations) {}

  unsigned At(std::uint16_t index, std::size_t position) const {
    const NamedStation& station = stations_[index];
    return position < station.Length ? 1u + static_cast<unsigned char>(station.Chars[position])
                                     : 0u;
  }

  // Whether a's name is below b's, both agreeing before `position`.
  bool Less(std::uint16_t a, std::uint16_t b, std::size_t position) const {
    for (;; ++position) {
      const unsigned x = At(a, position), y = At(b, position);
      if (x != y) return x < y;
      if (x == 0) return false;
    }
  }

 private:
  const std::vector<NamedStation>& stations_;
};

// Sorts the positions of [first, last), whose names agree before
// `position`, stably; `spare` has room for as many.
void SortFrom(const NameDigits& digits, std::uint16_t* first, std::uint16_t* last,
              std::uint16_t* spare, std::size_t position) {
  for (;;) {
    const std::ptrdiff_t count = last - first;
    if (count <= kInsertionMax) {
      for (std::uint16_t* p = first + 1; p < last; ++p) {
        const std::uint16_t station = *p;
        std::uint16_t* q = p;
        for (; q > first && digits.Less(station, q[-1], position); --q) *q = q[-1];
        *q = station;
      }
      return;
    }
    std::array<std::ptrdiff_t, 258> start{};
    for (const std::uint16_t* p = first; p < last; ++p) ++start[digits.At(*p, position) + 1];
    // All in one bucket: nothing to move, go on with the next character,
    // unless every name has ended, when they are all equal.
    const auto full = std::find(start.begin() + 1, start.end(), count);
    if (full != start.end()) {
      if (full == start.begin() + 1) return;
      ++position;
      continue;
    }
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    std::array<std::ptrdiff_t, 258> next = start;
    for (const std::uint16_t* p = first; p < last; ++p) spare[next[digits.At(*p, position)]++] = *p;
    std::copy(spare, spare + count, first);
    // Bucket 0 holds the names that end here: equal, and in order already.
    for (std::size_t b = 1; b + 1 < start.size(); ++b)
      if (start[b + 1] - start[b] > 1)
        SortFrom(digits, first + start[b], first + start[b + 1], spare, position + 1);
    return;
  }
}

}  // namespace

NamedStation::NamedStation(std::uint16_t number, std::string_view name)
    : Number(number), Length(static_cast<std::uint8_t>(std::min(name.size(), kNameMax))) {
  std::copy_n(name.begin(), Length, Chars.begin());
}

std::vector<std::uint16_t> NameOrder(const std::vector<NamedStation>& stations) {
  std::vector<std::uint16_t> order(stations.size()), spare(stations.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::uint16_t>(k);
  SortFrom(NameDigits(stations), order.data(), order.data() + order.size(), spare.data(), 0);
  return order;
}

}  // namespace rally
