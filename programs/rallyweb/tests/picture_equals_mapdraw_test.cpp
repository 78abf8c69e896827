// The route drawn on the page is mapdraw's picture of the same route, but
// for the map's faults, which mapdraw marks in a group of their own (empty
// on a map without any) and the participant is not shown.
#include <signal.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/tests/test_support.h"
#include "http_client.h"
#include "served_rally.h"

namespace rally::web {
namespace {

using testing::Fetch;
using testing::RunToEnd;
using testing::ServerProcess;

void Remove(std::string& text, const std::string& piece) {
  const std::size_t at = text.find(piece);
  if (at != std::string::npos) text.erase(at, piece.size());
}

TEST(PictureEqualsMapdrawTest, TheLiveCheckDrawsWhatMapdrawDraws) {
  using rally::testing::MakeStation;
  rally::testing::TempDir dir;
  // East from Praha to Kolin and on to Pardubice, and north from Kolin to Nymburk.
  const std::string map = dir.Write(
      "mapa.map",
      rally::testing::MapFileBytes(rally::testing::MakeTable(
          {MakeStation("Praha", {{3, 2, 40}}),
           MakeStation("Kolin", {{7, 1, 40}, {3, 3, 40}, {1, 4, 20}}),
           MakeStation("Pardubice", {{7, 2, 40}}), MakeStation("Nymburk", {{5, 2, 20}})})));
  ASSERT_TRUE(testing::InitRally(dir, dir.File("rally"), map, "Test"));
  const std::string route = "Jméno: Jana <Nováková>\nStart: Praha\nOs: Kolin\nR: Pardubice\n";
  const auto drawn = RunToEnd(
      MAPDRAW_PATH, {map, "-o", dir.File("trasa.svg"), "--route", dir.Write("trasa.trasa", route)});
  ASSERT_EQ(drawn.Status, 0) << drawn.Output;
  std::string expected = dir.Read("trasa.svg");
  // The file's form begins with the XML declaration; the page's scales to its width.
  Remove(expected, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  const std::string noFaults = "<g id=\"mapa-chyby\" fill=\"none\">\n</g>\n";
  ASSERT_NE(expected.find(noFaults), std::string::npos) << expected;
  Remove(expected, noFaults);

  ServerProcess server(RALLYWEB_PATH, {"serve", dir.File("rally"), "--listen", "127.0.0.1:0"});
  ASSERT_NE(server.Port(), 0) << server.Output();
  const auto checked = Fetch(server.Port(), "POST", "/api/check",
                             "jmeno=Jana+%3CNov%C3%A1kov%C3%A1%3E&start=Praha&vlak=Os&stanice=Kolin"
                             "&vlak=R&stanice=Pardubice");
  ASSERT_EQ(checked.Status, 200);
  std::string picture = nlohmann::json::parse(checked.Body)["picture"];
  Remove(picture, " style=\"max-width:100%;height:auto\"");
  EXPECT_EQ(picture, expected);
  EXPECT_NE(picture.find("Jana &lt;Nováková&gt;"), std::string::npos);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace rally::web
