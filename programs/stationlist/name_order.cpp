#include "programs/stationlist/name_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace rally {

namespace {

// Groups this small are put in order by insertion, which beats counting
// through 256 buckets once more.
constexpr std::size_t kInsertionMax = 32;

// Eight bytes as a number whose order is theirs.
std::uint64_t WordAt(const unsigned char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
  return word;
}

void InsertionSort(ListedStation* first, ListedStation* last) {
  for (ListedStation* p = first + 1; p < last; ++p) {
    const ListedStation station = *p;
    ListedStation* q = p;
    for (; q > first && station < q[-1]; --q) *q = q[-1];
    *q = station;
  }
}

// Sorts the `count` stations at `from`, whose keys agree before
// `position`; each pass moves them between `from` and `other` (the same
// place in the other array), and the sorted stations end in `from` if
// `endInFrom`, else in `other`. Moving back and forth copies each station
// once per pass, where sorting in one array would copy it back as well.
void SortFrom(ListedStation* from, ListedStation* other, std::size_t count, std::size_t position,
              bool endInFrom) {
  for (;;) {
    if (count <= kInsertionMax) {
      InsertionSort(from, from + count);
      if (!endInFrom) std::copy_n(from, count, other);
      return;
    }
    // Counts per byte value; only those from `low` to `high` occur, and
    // only they are walked below (small groups use few of the 256).
    std::array<std::uint32_t, 256> size{};
    unsigned low = 255, high = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const unsigned digit = from[k].Byte(position);
      ++size[digit];
      low = std::min(low, digit);
      high = std::max(high, digit);
    }
    // All in one bucket: nothing to move, go on with the next byte, unless
    // the keys are equal to the end (only equal numbers could make them so).
    if (low == high) {
      if (++position == ListedStation::kSize) {
        if (!endInFrom) std::copy_n(from, count, other);
        return;
      }
      continue;
    }
    std::array<std::uint32_t, 256> next;
    for (std::uint32_t d = low, at = 0; d <= high; at += size[d++]) next[d] = at;
    for (std::size_t k = 0; k < count; ++k) other[next[from[k].Byte(position)]++] = from[k];
    std::size_t at = 0;
    for (unsigned d = low; d <= high; ++d) {
      const std::uint32_t bucketSize = size[d];
      if (bucketSize == 1 && endInFrom) from[at] = other[at];
      if (bucketSize > 1) SortFrom(other + at, from + at, bucketSize, position + 1, !endInFrom);
      at += bucketSize;
    }
    return;
  }
}

}  // namespace

namespace {

// Per name length, the bytes of a key that belong to a name of that length:
// all ones on the name, zeros behind it.
struct NameMasks {
  std::array<std::array<unsigned char, ListedStation::kSize>, kNameMax + 1> ForLength{};

  constexpr NameMasks() {
    for (std::size_t length = 0; length <= kNameMax; ++length)
      for (std::size_t k = 0; k < length; ++k) ForLength[length][k] = 0xFF;
  }
};
constexpr NameMasks kNameMasks;

}  // namespace

ListedStation::ListedStation(std::uint16_t number, const StationRecordBytes& record) {
  // A copy of fixed size from the name's field on, and the leftovers behind
  // the name cleared by a mask: no loop and no branch on the length. The
  // record holds a whole key's bytes from its name on.
  static_assert(kNameOffset + 1 + kSize <= kStationRecordSize);
  const std::string_view name = EncodedName(record);
  const unsigned char* const mask = kNameMasks.ForLength[name.size()].data();
  for (std::size_t at = 0; at < kSize; at += sizeof(std::uint64_t)) {
    std::uint64_t word, keep;
    std::memcpy(&word, name.data() + at, sizeof word);
    std::memcpy(&keep, mask + at, sizeof keep);
    word &= keep;
    std::memcpy(bytes_.data() + at, &word, sizeof word);
  }
  SetLengthAndNumber(name.size(), number);
}

void ListedStation::SetLengthAndNumber(std::size_t length, std::uint16_t number) {
  bytes_[kLengthAt] = static_cast<unsigned char>(length);
  bytes_[kNumberAt] = static_cast<unsigned char>(number >> 8);
  bytes_[kNumberAt + 1] = static_cast<unsigned char>(number & 0xFF);
}

bool ListedStation::operator<(const ListedStation& other) const {
  static_assert(kSize % 8 == 0);
  for (std::size_t position = 0; position < kSize; position += 8) {
    const std::uint64_t a = WordAt(bytes_.data() + position);
    const std::uint64_t b = WordAt(other.bytes_.data() + position);
    if (a != b) return a < b;
  }
  return false;
}

void SortByName(std::span<ListedStation> stations, std::span<ListedStation> scratch,
                std::size_t agreed) {
  SortFrom(stations.data(), scratch.data(), stations.size(), agreed, true);
}

}  // namespace rally
