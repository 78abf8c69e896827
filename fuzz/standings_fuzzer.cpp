// Route files scored into standings as vysledky scores them, against the
// sample map: the text table, the CSV file and the page, its heading, date
// and map's title of the input's own. The input holds up
// to four route files apart by NUL bytes, each its file name (any bytes) on
// its first line and its text after it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_checks.h"
#include "rally/map/map_file.h"
#include "rally/results/run_files.h"
#include "rally/results/scoring_run.h"
#include "rally/routes/route_file.h"
#include "rally/scoring/participant.h"
#include "rally/standings/standings.h"
#include "rally/standings/standings_csv.h"
#include "rally/standings/standings_text.h"

namespace {

using namespace rally;

constexpr std::size_t kMostRoutes = 4;

struct Sample {
  MapLoadResult Map = LoadMapFile(SAMPLE_MAP, scoring::kScorerCapacity, MapOpenMode::ReadOnly);
  routes::StationIndex Index{Map.Table};
};

std::vector<results::ReadRoute> ReadsOf(std::string_view input, const routes::StationIndex& index) {
  std::vector<results::ReadRoute> reads;
  while (!input.empty() && reads.size() < kMostRoutes) {
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    const std::size_t line = std::min(part.find('\n'), part.size());
    const std::string file(part.substr(0, line));
    reads.push_back(
        {file, routes::ParseRouteText(part.substr(std::min(line + 1, part.size())), file, index)});
  }
  return reads;
}

// A field a spreadsheet would take for a formula is a number or begins
// with the apostrophe that keeps it text.
void CheckCsv(const std::string& csv) {
  std::string field;
  bool quoted = false, fieldStart = true;
  auto check = [&] {
    const bool formula =
        !field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos;
    const bool number = field.size() > 1 && field[0] == '-' &&
                        field.find_first_not_of("0123456789", 1) == std::string::npos;
    fuzz::Require(!formula || number, "a CSV field is no formula", field);
    field.clear();
    fieldStart = true;
  };
  for (std::size_t k = 0; k < csv.size(); ++k) {
    const char c = csv[k];
    if (quoted) {
      if (c == '"' && k + 1 < csv.size() && csv[k + 1] == '"') {
        field += '"';
        ++k;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && fieldStart) {
      quoted = true;
      fieldStart = false;
    } else if (c == ',' || c == '\n') {
      check();
    } else if (!(c == '\r' && k + 1 < csv.size() && csv[k + 1] == '\n')) {
      field += c;
      fieldStart = false;
    }
  }
  fuzz::Require(!quoted, "a CSV quote is closed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Sample sample;
  const std::vector<results::ReadRoute> reads =
      ReadsOf(std::string_view(reinterpret_cast<const char*>(data), size), sample.Index);
  sample.Index.ForgetTexts();
  const results::ScoringRun run = results::ScoreReadRoutes(reads, sample.Map.Table);
  for (const std::string& fault : run.Faults)
    fuzz::Require(fuzz::IsPlainUtf8(fault), "a fault is printable", fault);
  for (const scoring::ScoredParticipant& participant : run.Participants) {
    const std::string& report = participant.ReportName;
    fuzz::Require(report.find('/') == std::string::npos && report.ends_with(".jizdy.txt"),
                  "a ride report lies in the output folder", report);
  }

  const std::vector<standings::StandingsPlace> places =
      standings::RankParticipants(run.Participants);
  for (const standings::StandingsPlace& place : places) {
    std::size_t higher = 0;
    for (const scoring::ScoredParticipant& other : run.Participants)
      higher += other.Total > place.Participant->Total;
    fuzz::Require(place.Rank == higher + 1, "a rank follows the totals");
  }
  const std::string text = standings::StandingsText(places, run.Unscored);
  fuzz::Require(fuzz::IsPlainUtf8(text), "the standings' text is printable", text);
  const std::string csv = standings::StandingsCsv(places, run.Unscored);
  CheckCsv(csv);
  // The map's file, the heading and the date come from the route files' names.
  const std::string mapFile = reads.empty() ? "mapa.map" : reads.front().File + ".map";
  results::PageOptions options;
  if (reads.size() > 1) options.Heading.Title = reads[1].File;
  if (reads.size() > 2) options.Heading.Date = reads[2].File;
  options.MapFaults = reads.size() % 2 == 1;
  const std::string page =
      results::StandingsPage(places, sample.Map.Table, mapFile, run.Unscored, options);
  if (const auto fault = fuzz::HtmlFault(page))
    fuzz::Require(false, "the standings' page is well-formed", *fault);
  return 0;
}
