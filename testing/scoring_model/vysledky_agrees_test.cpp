// vysledky on route files written for the same routes, against the model:
// each ride report byte for byte and each participant's figures in the CSV.
#include <sys/stat.h>

#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "testing/scoring_model/test_cases.h"

namespace rally::model {
namespace {

// The figures of one CSV line in column order. The rank isn't kept, and the name becomes the key
// in the map.
struct CsvRow {
  std::int64_t Km = 0, Counted = 0, Points = 0, Bonus = 0, Total = 0;
};

// Rank, name, km, counted km, points, bonus, total; the names are P1, P2 ...
std::map<std::string, CsvRow> ReadCsv(const std::string& text) {
  // Keyed by name, so the order of the standings plays no part; two lines with one name would
  // merge into one row.
  std::map<std::string, CsvRow> rows;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    // getline cuts only at the line feed, so a line ending in CR LF still carries its CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    std::string rank, name, km, counted, points, bonus, total;
    std::getline(fields, rank, ',');
    std::getline(fields, name, ',');
    // The number stops at the comma, which ignore(1) then drops: from "1,P2,120,90" the two
    // getlines take "1," and "P2,", then 120 and 90 are read.
    fields >> rows[name].Km;
    for (std::int64_t* value :
         {&rows[name].Counted, &rows[name].Points, &rows[name].Bonus, &rows[name].Total}) {
      fields.ignore(1);
      fields >> *value;
    }
  }
  return rows;
}

TEST(VysledkyAgreesWithTheModel, InTheRideReportsAndTheStandings) {
  for (const MapCase& mapCase : AllCases()) {
    SCOPED_TRACE(mapCase.Name);
    const std::vector<WrittenRoute> routes = WrittenRoutes(mapCase);
    if (routes.empty()) continue;
    rally::testing::TempDir dir;
    dir.Write("map.map", rally::testing::MapFileBytes(mapCase.Map));
    for (const char* folder : {"routes", "out"})
      ASSERT_EQ(::mkdir(dir.File(folder).c_str(), 0755), 0);
    // The route's text has no bonus line, so it's added here; the model's points leave the bonus
    // out too, and the total below adds it.
    for (const WrittenRoute& route : routes)
      dir.Write("routes/p" + std::to_string(route.Number) + ".trasa",
                route.Text + "Bonifikace: " + std::to_string(route.Bonus) + "\n");
    const rally::testing::CommandResult run = rally::testing::RunProgram(
        VYSLEDKY_PATH, dir.Path(), "", {}, {"map.map", "routes", "-o", "out"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const std::map<std::string, CsvRow> csv = ReadCsv(dir.Read("out/vysledky.csv"));
    // A missing or merged row stops the test here, before csv.at would throw for a name it can't
    // find.
    ASSERT_EQ(csv.size(), routes.size());
    for (const WrittenRoute& route : routes) {
      const std::string name = "P" + std::to_string(route.Number);
      SCOPED_TRACE(name);
      EXPECT_EQ(dir.Read("out/p" + std::to_string(route.Number) + ".jizdy.txt"),
                route.Scored.ReportBytes());
      const CsvRow& row = csv.at(name);
      EXPECT_EQ(row.Km, route.Scored.Km());
      EXPECT_EQ(row.Counted, route.Scored.Counted());
      EXPECT_EQ(row.Points, route.Scored.Points());
      EXPECT_EQ(row.Bonus, route.Bonus);
      EXPECT_EQ(row.Total, route.Scored.Points() + route.Bonus);
    }
    // EXPECT lets the test run on, so this ends it after the first map with a failure.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace rally::model
