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

// Room for one pass over the positions: their digits and their new order.
struct Scratch {
  std::uint16_t* Order;
  std::uint16_t* Digit;
};

// Sorts the positions of [first, last), whose names agree before
// `position`, stably; `scratch` has room for as many.
void SortFrom(const NameDigits& digits, std::uint16_t* first, std::uint16_t* last,
              const Scratch& scratch, std::size_t position) {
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
    // Counts per digit; only the digits from `low` to `high` occur.
    std::array<std::uint32_t, 257> size{};
    unsigned low = 256, high = 0;
    for (std::ptrdiff_t k = 0; k < count; ++k) {
      const unsigned digit = digits.At(first[k], position);
      scratch.Digit[k] = static_cast<std::uint16_t>(digit);
      ++size[digit];
      low = std::min(low, digit);
      high = std::max(high, digit);
    }
    // All in one bucket: nothing to move, go on with the next character,
    // unless every name has ended, when they are all equal.
    if (low == high) {
      if (low == 0) return;
      ++position;
      continue;
    }
    std::array<std::uint32_t, 257> next;
    for (unsigned d = low, at = 0; d <= high; at += size[d++]) next[d] = at;
    for (std::ptrdiff_t k = 0; k < count; ++k) scratch.Order[next[scratch.Digit[k]]++] = first[k];
    std::copy(scratch.Order, scratch.Order + count, first);
    // Bucket 0 holds the names that end here: equal, and in order already.
    std::uint16_t* bucket = first + (low == 0 ? size[0] : 0);
    for (unsigned d = std::max(low, 1u); d <= high; bucket += size[d++])
      if (size[d] > 1) SortFrom(digits, bucket, bucket + size[d], scratch, position + 1);
    return;
  }
}

}  // namespace

NamedStation::NamedStation(std::uint16_t number, std::string_view name)
    : Number(number), Length(static_cast<std::uint8_t>(std::min(name.size(), kNameMax))) {
  std::copy_n(name.begin(), Length, Chars.begin());
}

std::vector<std::uint16_t> NameOrder(const std::vector<NamedStation>& stations) {
  std::vector<std::uint16_t> order(stations.size()), spare(stations.size()), digit(stations.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::uint16_t>(k);
  SortFrom(NameDigits(stations), order.data(), order.data() + order.size(),
           Scratch{spare.data(), digit.data()}, 0);
  return order;
}

}  // namespace rally
