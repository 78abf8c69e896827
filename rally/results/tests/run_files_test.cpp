/*
 * Checks RideReportName on a table of route paths: folders with and without a dot, no extension,
 * several dots, a leading dot and a trailing slash.
 */
#include "rally/results/run_files.h"

#include <gtest/gtest.h>

namespace rally::results {
namespace {

TEST(StandingsFiles, TheRideReportIsNamedAfterTheRouteFile) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"trasy/jana.trasa", "jana.jizdy.txt"},
      {"jana", "jana.jizdy.txt"},
      {"a.b.trasa", "a.b.jizdy.txt"},
      {".skryta", ".skryta.jizdy.txt"},  // a leading dot is no extension
      {"slozka.x/jana", "jana.jizdy.txt"},
      {"trasy/jana.trasa/", "jana.jizdy.txt"},
  };
  for (const auto& [route, report] : cases) EXPECT_EQ(RideReportName(route), report) << route;
}

}  // namespace
}  // namespace rally::results
