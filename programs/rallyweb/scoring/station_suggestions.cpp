/*
 * Prepares search keys for the map's stations once, then answers each typed text by comparing
 * prefixes. The constructor stores the entries in order of station number, and For keeps that
 * order within each group of its answer. Nothing is written after construction.
 */
#include "programs/rallyweb/scoring/station_suggestions.h"

#include "common/kamenicky.h"
#include "rally/routes/station_index.h"
#include "rally/routes/text_key.h"

namespace rally::web {

namespace {

bool AnyBeginsWith(const std::vector<std::string>& keys, const std::string& key) {
  for (const std::string& candidate : keys)
    if (candidate.starts_with(key)) return true;
  return false;
}

}  // namespace

StationSuggestions::StationSuggestions(const StationTable& map) {
  const routes::StationIndex index(map);
  // A text names the station only if the index finds exactly this one for it; a text that leads
  // elsewhere, or is not settled, is passed over for the next choice.
  const auto namesIt = [&index](const std::string& text, std::size_t station) {
    const routes::StationMatch& match = index.Find(text);
    return !text.empty() && match.Result == routes::StationMatch::Kind::Found &&
           match.Station == station;
  };
  // Records are indexed by station number, so counting starts at 1.
  for (std::size_t k = 1; k <= map.StationCount; ++k) {
    const StationRecord& record = map.Records[k];
    if (record.Name().empty() && record.Abbreviation().empty()) continue;
    Entry entry;
    entry.Station = {static_cast<std::uint16_t>(k), KamenickyToUtf8(record.Name()),
                     KamenickyToUtf8(record.Abbreviation()), ""};
    SuggestedStation& station = entry.Station;
    station.Written = namesIt(station.Name, k)           ? station.Name
                      : namesIt(station.Abbreviation, k) ? station.Abbreviation
                                                         : std::to_string(k);
    // Every cut comes right after a blank or a full stop, both single bytes, so it never splits a
    // UTF-8 character.
    for (const std::string* text : {&entry.Station.Name, &entry.Station.Abbreviation}) {
      if (text->empty()) continue;
      entry.Whole.push_back(routes::AccentFreeKey(*text));
      // "Brod" finds "Český Brod", "n." finds "Praha hl. n.".
      for (std::size_t i = 1; i < text->size(); ++i)
        if (((*text)[i - 1] == ' ' || (*text)[i - 1] == '.') && (*text)[i] != ' ')
          entry.Words.push_back(routes::AccentFreeKey(text->substr(i)));
    }
    entries_.push_back(std::move(entry));
  }
}

std::vector<SuggestedStation> StationSuggestions::For(std::string_view typed,
                                                      std::size_t limit) const {
  std::vector<SuggestedStation> first, later;
  // Digits alone are matched against numbers only: "12" gives 12 and 120, but no names.
  const bool digits = !typed.empty() && typed.find_first_not_of("0123456789") == std::string::npos;
  const std::string key = routes::AccentFreeKey(typed);
  if (key.empty() && !digits) return {};
  for (const Entry& entry : entries_) {
    if (first.size() >= limit) break;
    if (digits) {
      if (std::to_string(entry.Station.Number).starts_with(typed)) first.push_back(entry.Station);
      continue;
    }
    // Matches on a later word wait in their own list, because a better match may still come from a
    // higher station number. They fill only the places left under the limit.
    if (AnyBeginsWith(entry.Whole, key))
      first.push_back(entry.Station);
    else if (later.size() < limit && AnyBeginsWith(entry.Words, key))
      later.push_back(entry.Station);
  }
  for (SuggestedStation& station : later) {
    if (first.size() >= limit) break;
    first.push_back(std::move(station));
  }
  return first;
}

}  // namespace rally::web
