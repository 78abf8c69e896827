// The standings of the rally as it stands: every participant not withdrawn,
// scored with the office's bonus; those whose route has an error listed
// apart, with the first error. Ranked by the standings library, so the
// ranks, ties and order are vysledky's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "programs/rallyweb/office/office_store.h"
#include "programs/rallyweb/scoring/rally_map.h"
#include "rally/standings/standings.h"
#include "rally/standings/unscored.h"

namespace rally::web {

class RallyStandings {
 public:
  RallyStandings(const std::vector<ParticipantRecord>& records, const RallyMap& map);
  RallyStandings(const RallyStandings&) = delete;
  RallyStandings& operator=(const RallyStandings&) = delete;

  // Point into this object.
  const std::vector<standings::StandingsPlace>& Places() const { return places_; }
  const std::vector<standings::UnscoredParticipant>& Unscored() const { return unscored_; }

  // The page vysledky writes as vysledky.html, titled with the rally's title.
  std::string Page(const RallyMap& map, const std::string& title) const;
  // GET /api/standings: {"title", "published", "standings": [...], "unscored": [...]}.
  nlohmann::json Json(const std::string& title, std::int64_t published) const;

 private:
  std::vector<scoring::ScoredParticipant> scored_;
  std::vector<standings::UnscoredParticipant> unscored_;
  std::vector<standings::StandingsPlace> places_;
};

// "2027-01-03T09:40:00Z".
std::string IsoTime(std::int64_t seconds);

}  // namespace rally::web
