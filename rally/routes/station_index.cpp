/*
 * Turns each station's name and abbreviation from Kamenický into UTF-8 and files the station under
 * two keys: the comparison key decides what matches, the accent-free key serves suggestions alone.
 * Find answers from the remembered texts and runs Look on a miss; Suggestions builds its table
 * from the accent-free keys on first use. Both fill mutable members inside const methods.
 */
#include "rally/routes/station_index.h"

#include <algorithm>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "rally/routes/text_key.h"

namespace rally::routes {

namespace {

template <typename Map>
void AddKey(Map& byKey, const std::string& key, std::uint16_t station) {
  // An empty key, if stored, would match any written text whose key is empty too.
  if (key.empty()) return;
  std::vector<std::uint16_t>& stations = byKey[key];
  // Name and abbreviation often agree ("Kolín", "Kolín"): one station, once.
  // Stations come in number order, so each list is in order, each once.
  if (stations.empty() || stations.back() != station) stations.push_back(station);
}

bool AllDigits(std::string_view text) {
  // all_of holds for an empty range, so without the first test an empty text would count as a
  // number.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

StationIndex::StationIndex(const StationTable& map) : map_(map) {
  for (std::size_t k = 1; k <= map.StationCount; ++k) {
    const auto station = static_cast<std::uint16_t>(k);
    for (const std::string_view text : {map.Records[k].Name(), map.Records[k].Abbreviation()}) {
      if (text.empty()) continue;
      const std::string utf8 = KamenickyToUtf8(text);
      AddKey(byKey_, ComparisonKey(utf8), station);
      AddKey(byAccentFreeKey_, AccentFreeKey(utf8), station);
    }
  }
}

const StationMatch& StationIndex::Find(std::string_view written) const {
  const auto known = asked_.find(written);
  if (known != asked_.end()) return known->second;
  // Rehashing leaves the map's elements in place, so references returned earlier outlast later
  // calls, until ForgetTexts.
  return asked_.emplace(std::string(written), Look(written)).first->second;
}

StationMatch StationIndex::Look(std::string_view written) const {
  StationMatch match;
  if (AllDigits(written)) {
    const std::optional<std::int64_t> number = ParseWholeNumber(written);
    // Checked before narrowing to 16 bits, where 65537 would turn into station 1.
    if (!number || *number == 0 || static_cast<std::uint64_t>(*number) > map_.StationCount) {
      match.Result = StationMatch::Kind::NoSuchNumber;
      return match;
    }
    match.Result = StationMatch::Kind::Found;
    match.Station = static_cast<std::uint16_t>(*number);
    return match;
  }
  const auto found = byKey_.find(ComparisonKey(written));
  if (found == byKey_.end()) return match;
  const std::vector<std::uint16_t>& stations = found->second;
  // AddKey never leaves a list empty, so any other size means two or more.
  if (stations.size() == 1) {
    match.Result = StationMatch::Kind::Found;
    match.Station = stations.front();
  } else {
    match.Result = StationMatch::Kind::Ambiguous;
    match.Candidates = stations;
  }
  return match;
}

std::vector<std::uint16_t> StationIndex::Suggestions(std::string_view written,
                                                     std::size_t most) const {
  if (!near_) {
    std::vector<KeyedStations> keys;
    keys.reserve(byAccentFreeKey_.size());
    for (const auto& [key, stations] : byAccentFreeKey_) keys.push_back({key, stations});
    near_ = std::make_unique<const NearKeys>(std::move(keys));
  }
  return near_->Near(AccentFreeKey(written), most);
}

// Indexes the table unchecked: `station` must be a number the map has.
std::string StationIndex::DisplayName(std::uint16_t station) const {
  const std::string_view name = map_.Records[station].Name();
  if (name.empty()) return "stanice " + std::to_string(station);
  return KamenickyToUtf8(name);
}

}  // namespace rally::routes
