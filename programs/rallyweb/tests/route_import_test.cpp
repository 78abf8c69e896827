/*
 * Checks the plan made from uploaded files before they are imported. PlanImport takes loose files
 * and zip archives together and sorts what it finds into routes and refusals. A route with errors
 * in it still counts as a route and carries its messages, while a file that holds no route is
 * refused with a reason.
 */
#include "programs/rallyweb/office_ops/route_import.h"

#include <gtest/gtest.h>

#include "programs/rallyweb/office_ops/route_archive.h"
#include "rally/routes/tests/route_test_map.h"

namespace rally::web {
namespace {

// The Bonifikace line is taken out of the text and becomes the route's Bonus, 12.
const std::string kSound = "Jméno: Jana\nStart: Praha\nBonifikace: 12\nOs: Úvaly, Český Brod\n";
const std::string kFaulty = "Jméno: Petr\nStart: Praha\nOs: Úvaly, Brno\n";

TEST(RouteImport, FilesAndArchivesBecomeRoutesWithTheirErrors) {
  const StationTable map = routes::testing::RouteTestMap();
  const std::string zip = ZipArchive(
      {{"posta/petr.trasa", kFaulty}, {"README.txt", "čtěte mě"}, {"posta/.skryta.trasa", kSound}});
  const ImportPlan plan =
      PlanImport({{"jana.txt", kSound}, {"trasy.zip", zip}, {"prazdna.trasa", "# nic\n"}}, map);
  ASSERT_EQ(plan.Routes.size(), 2u);
  // A loose file may have another ending than .trasa; inside an archive README.txt is refused for
  // its name alone.
  EXPECT_EQ(plan.Routes[0].FileName, "jana.txt");
  EXPECT_EQ(plan.Routes[0].Text, "Jméno: Jana\nStart: Praha\nOs: Úvaly, Český Brod\n");
  EXPECT_EQ(plan.Routes[0].Bonus, 12);
  EXPECT_TRUE(plan.Routes[0].Errors.empty());
  EXPECT_EQ(plan.Routes[1].FileName, "posta/petr.trasa");
  EXPECT_EQ(plan.Routes[1].Text, kFaulty);
  // Columns count characters, not bytes: in "Os: Úvaly, Brno" the B is the 12th character but the
  // 13th byte, as Ú takes two.
  EXPECT_EQ(
      plan.Routes[1].Errors,
      std::vector<std::string>{"posta/petr.trasa, řádek 3, sloupec 12: Neznámá stanice „Brno“."});
  // The hidden file is refused although its contents are the sound route. Refusals name the
  // archive as well as the path in it.
  EXPECT_EQ(
      plan.Refused,
      (std::vector<std::string>{
          "trasy.zip/README.txt: není soubor trasy (*.trasa)",
          "trasy.zip/posta/.skryta.trasa: není soubor trasy (*.trasa)",
          "prazdna.trasa: V souboru není žádná trasa (řádky Jméno:, Start:, Os:, Sp:, R:)."}));
}

TEST(RouteImport, WhatIsNoRouteIsRefusedWithTheReason) {
  const StationTable map = routes::testing::RouteTestMap();
  // The byte E9 followed by a plain n is not valid UTF-8.
  const ImportPlan plan = PlanImport({{"cp1250.trasa", "Jm\xe9no: Jana\n"},
                                      {"rozbity.zip", "PK\x03\x04 rozbitý"},
                                      {"prazdny.zip", ZipArchive({})}},
                                     map);
  EXPECT_TRUE(plan.Routes.empty());
  ASSERT_EQ(plan.Refused.size(), 3u);
  EXPECT_TRUE(plan.Refused[0].starts_with("cp1250.trasa: ")) << plan.Refused[0];
  EXPECT_EQ(plan.Refused[1], "rozbity.zip: soubor není archiv zip, nebo je poškozený");
  EXPECT_EQ(plan.Refused[2], "prazdny.zip: v archivu není žádný soubor trasy (*.trasa)");
}

}  // namespace
}  // namespace rally::web
