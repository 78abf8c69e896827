/*
 * Appends one links entry and one name entry per record, so both vectors grow in step and the k-th
 * record taken becomes station k.
 */
#include "rally/map_checks/map_for_check.h"

#include <algorithm>

#include "common/prefault.h"

namespace rally {

void MapForCheck::Expect(std::size_t records) {
  links_.reserve(links_.size() + records);
  names_.reserve(names_.size() + records);
  // The reserve must come first: this range starts past the last entry and lies in the spare
  // capacity.
  PrefaultForWriting(links_.data() + links_.size(), records * sizeof(StationLinks));
  PrefaultForWriting(names_.data() + names_.size(), records * sizeof(PackedName));
}

void MapForCheck::Take(const StationRecordBytes& record) {
  StationLinks& links = links_.emplace_back();
  for (std::size_t s = 0; s < kDirectionCount; ++s) links.Put(s, EncodedLink(record, s));
  const std::string_view name = EncodedName(record);
  PackedName& packed = names_.emplace_back();
  packed.Length = static_cast<std::uint8_t>(name.size());
  std::copy(name.begin(), name.end(), packed.Chars.begin());
}

std::string_view MapForCheck::NameOf(std::size_t number) const {
  // Entry 0 exists but belongs to no station.
  if (number == 0 || number >= names_.size()) return {};
  return {names_[number].Chars.data(), names_[number].Length};
}

}  // namespace rally
