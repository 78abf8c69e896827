/*
 * Ranks scored participants by sorting a list of indexes, by total and then by a Czech sort key of
 * the name, and numbering the places from the sorted order. The participants themselves are
 * neither moved nor copied.
 */
#include "rally/standings/standings.h"

#include <unicode/coll.h>
#include <unicode/sortkey.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string>

namespace rally::standings {

std::vector<std::string> CzechNameKeys(const std::vector<std::string_view>& names) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale("cs", "CZ"), status));
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string_view name : names) {
    // The status carries over from one name to the next, so after a failure the rest fall back to
    // their own bytes. It is checked before the collator is used, because a failed createInstance
    // leaves none.
    if (U_FAILURE(status)) {
      keys.emplace_back(name);  // without ICU's data, byte order at least
      continue;
    }
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    icu::CollationKey key;
    collator->getCollationKey(text, key, status);
    std::int32_t length = 0;
    const std::uint8_t* bytes = key.getByteArray(length);
    // The key is binary and is copied by its length. std::string compares its characters as
    // unsigned bytes, the order that sort keys need.
    keys.emplace_back(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  }
  return keys;
}

std::vector<StandingsPlace> RankParticipants(
    const std::vector<scoring::ScoredParticipant>& participants) {
  // Sort keys once per name, so ranking many participants compares bytes.
  std::vector<std::string_view> names;
  names.reserve(participants.size());
  for (const scoring::ScoredParticipant& participant : participants)
    names.push_back(participant.Name);
  const std::vector<std::string> keys = CzechNameKeys(names);
  std::vector<std::size_t> order(participants.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  // A stable sort, so equal totals with equal keys stay in the order given.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (participants[a].Total != participants[b].Total)
      return participants[a].Total > participants[b].Total;
    return keys[a] < keys[b];
  });
  std::vector<StandingsPlace> places;
  places.reserve(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const scoring::ScoredParticipant& participant = participants[order[k]];
    // Totals 90, 80, 80, 70: the third place copies rank 2, and the fourth takes k + 1 = 4.
    const bool tie = k > 0 && places.back().Participant->Total == participant.Total;
    // The pointer holds only while the caller's vector lives and is not resized.
    places.push_back({tie ? places.back().Rank : k + 1, &participant});
  }
  return places;
}

}  // namespace rally::standings
