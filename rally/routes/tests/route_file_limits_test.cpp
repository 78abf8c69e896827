// A route file of very many faults costs what its reading costs.
#include <gtest/gtest.h>

#include <chrono>

#include "common/tests/test_support.h"
#include "rally/routes/route_errors.h"
#include "rally/routes/route_file.h"
#include "rally/routes/tests/route_test_map.h"

namespace rally::routes {
namespace {

// "Os: x0, x1, x2, …": `count` names that fit no station, each its own.
std::string LineOfUnknownNames(std::size_t count) {
  std::string text = "Jméno: Jana\nStart: Praha\nOs: ";
  for (std::size_t k = 0; k < count; ++k)
    text.append(k > 0 ? ", x" : "x").append(std::to_string(k));
  return text + "\n";
}

class RouteFileLimitsTest : public ::testing::Test {
 protected:
  const StationTable map_ = testing::RouteTestMap();
  const StationIndex index_{map_};
};

TEST_F(RouteFileLimitsTest, TheFirstFiftyFaultsByPlaceAreShownAndTheRestCounted) {
  const RouteFileResult result = ParseRouteText(LineOfUnknownNames(200), "jana.trasa", index_);
  ASSERT_EQ(result.Errors.size(), kShownRouteErrors + 1);
  // Columns counted along the line: "x0" at 5, then "x1" … "x9" 4 apart, "x10" … 5 apart.
  EXPECT_EQ(result.Errors[0].Text(), "jana.trasa, řádek 3, sloupec 5: Neznámá stanice „x0“.");
  EXPECT_EQ(result.Errors[9].Column, 41u);
  EXPECT_EQ(result.Errors[49].Text(), "jana.trasa, řádek 3, sloupec 240: Neznámá stanice „x49“.");
  EXPECT_EQ(result.Errors[50].Text(), "jana.trasa: Dalších chyb: 150 (vypsáno je prvních 50).");
}

TEST_F(RouteFileLimitsTest, AFaultFoundLateButStandingEarlyIsAmongThoseShown) {
  // The empty entries are found as the lines are split, the missing name
  // on line 1 only when the route is walked, yet it comes first.
  std::string text = "Start: Praha\nOs: Úvaly";
  for (int k = 0; k < 60; ++k) text += ", ";
  const RouteFileResult result = ParseRouteText(text + ", 3\n", "jana.trasa", index_);
  ASSERT_EQ(result.Errors.size(), kShownRouteErrors + 1);
  EXPECT_EQ(result.Errors[0].Text(),
            "jana.trasa, řádek 1, sloupec 1: Chybí jméno účastníka (řádek Jméno:).");
  EXPECT_EQ(result.Errors[1].Text(), "jana.trasa, řádek 2, sloupec 11: Chybí název stanice.");
  EXPECT_EQ(result.Errors[49].Column, 11u + 48 * 2);
  EXPECT_EQ(result.Errors[50].Message, "Dalších chyb: 11 (vypsáno je prvních 50).");
}

TEST_F(RouteFileLimitsTest, FaultsAtOnePlaceKeepTheOrderTheyWereFoundIn) {
  RouteErrors errors;
  for (int k = 0; k < 60; ++k) errors.Add(2, 1, std::string("B").append(std::to_string(k)));
  errors.Add(1, 1, "A");
  const std::vector<RouteError> taken = errors.Take();
  ASSERT_EQ(taken.size(), kShownRouteErrors + 1);
  EXPECT_EQ(taken[0].Message, "A");
  EXPECT_EQ(taken[1].Message, "B0");
  EXPECT_EQ(taken[49].Message, "B48");
  EXPECT_EQ(taken[50].Message, "Dalších chyb: 11 (vypsáno je prvních 50).");
}

// 80,000 unknown names on one line took 1.5 s and more when each fault
// counted its column from the line's start; 120,000 nearly fill a file of 1 MiB.
TEST_F(RouteFileLimitsTest, ALineOfAHundredThousandUnknownNamesIsReadInLinearTime) {
  const std::string text = LineOfUnknownNames(120'000);
  ASSERT_LT(text.size(), std::size_t{1} << 20);
  const auto start = rally::testing::ThreadCpuTime();
  const RouteFileResult result = ParseRouteText(text, "jana.trasa", index_);
  const auto took = rally::testing::ThreadCpuTime() - start;
  EXPECT_EQ(result.Errors.back().Message, "Dalších chyb: 119950 (vypsáno je prvních 50).");
  EXPECT_LT(took, std::chrono::seconds(3));
}

}  // namespace
}  // namespace rally::routes
