/*
 * Scores the records once, in the constructor, and splits them into ranked participants and
 * unscored ones with a reason. The page and the JSON are then only two renderings of the same
 * places_ and unscored_. The places point into scored_, so the ranking comes last and the object
 * cannot be copied.
 */
#include "programs/rallyweb/office/office_standings.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include "programs/rallyweb/office/participant_scoring.h"
#include "programs/rallyweb/office_ops/route_file_names.h"
#include "rally/results/run_files.h"

namespace rally::web {

RallyStandings::RallyStandings(const std::vector<ParticipantRecord>& records, const RallyMap& map) {
  std::vector<ScoredRecord> included;
  std::vector<std::string> names;
  for (const ParticipantRecord& record : records) {
    // Skipped before the files are named, so a withdrawn participant takes no file name and
    // appears in neither list.
    if (record.Withdrawn) continue;
    included.push_back(ScoreRecord(record, map));
    names.push_back(included.back().Check.Scored.Name);
  }
  // The files' names as the export gives them, so that the page lists the
  // unscored as vysledky does for the exported files.
  const std::vector<std::string> files = RouteFileNames(names);
  // In the files' order, as vysledky reads a folder: the unscored are listed
  // so, and equal totals of names Czech order cannot tell apart keep it.
  std::vector<std::size_t> order(included.size());
  // Positions are sorted instead of the records, so that included[k] and files[k] keep belonging
  // together.
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&files](std::size_t a, std::size_t b) { return files[a] < files[b]; });
  for (const std::size_t k : order) {
    ScoredRecord& scored = included[k];
    const std::string& file = files[k];
    if (!scored.Check.Sound()) {
      // front() needs at least one error, so a check that is not sound must carry one.
      unscored_.push_back(
          {scored.Check.Scored.Name, file, scored.Check.Errors.front().TextWithoutFile()});
      continue;
    }
    // The report is named after the route's file, and the name has to be set before the
    // participant is moved into scored_.
    scored.Check.Scored.ReportName = results::RideReportName(file);
    scored_.push_back(std::move(scored.Check.Scored));
  }
  // Nothing may be added to scored_ after this: growing the vector could move its elements and
  // leave the places pointing at freed memory.
  places_ = standings::RankParticipants(scored_);
}

std::string RallyStandings::Page(const RallyMap& map, const std::string& title) const {
  results::PageOptions page;
  page.Heading.Title = title;
  return results::StandingsPage(places_, map.Table(), map.Name(), unscored_, page);
}

nlohmann::json RallyStandings::Json(const std::string& title, std::int64_t published) const {
  nlohmann::json standings = nlohmann::json::array();
  for (const standings::StandingsPlace& place : places_) {
    const scoring::ScoredParticipant& p = *place.Participant;
    standings.push_back({{"rank", place.Rank},
                         {"name", p.Name},
                         {"km", p.Km},
                         {"counted_km", p.CountedKm},
                         {"points", p.Points},
                         {"bonus", p.Bonus},
                         {"total", p.Total}});
  }
  nlohmann::json unscored = nlohmann::json::array();
  for (const standings::UnscoredParticipant& p : unscored_)
    unscored.push_back({{"name", p.Name}, {"reason", p.Error}});
  return {{"title", title},
          {"published", IsoTime(published)},
          {"standings", std::move(standings)},
          {"unscored", std::move(unscored)}};
}

// In UTC, whatever the server's time zone: 0 gives "1970-01-01T00:00:00Z". gmtime_r fills the
// caller's own struct, so concurrent requests do not share a buffer.
std::string IsoTime(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace rally::web
