/*
 * Gives every station number a name of one fixed width, checking the number before it indexes the
 * table, so that screen columns stay aligned.
 */
#include "programs/karot/scorer_text.h"

#include "common/numbers.h"

namespace rally::scorer {

namespace {

constexpr std::size_t kNameWidth = 20;

}  // namespace

std::string PaddedName(const StationTable& stations, std::size_t station) {
  if (!stations.Holds(station)) return Spaces(kNameWidth);
  return PaddedRight(stations.Records[station].Name(), kNameWidth);
}

}  // namespace rally::scorer
