// The route drawn on the page is mapdraw's picture of the same route.
#include <signal.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/tests/test_support.h"
#include "http_client.h"
#include "server_process.h"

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
  rally::testing::TempDir dir;
  dir.Write("heslo", "heslo-kancelare\n");
  ASSERT_EQ(RunToEnd(RALLYWEB_PATH, {"init", dir.File("rally"), "--map", SAMPLE_MAP, "--title",
                                     "Test", "--password-file", dir.File("heslo")})
                .Status,
            0);
  const std::string route =
      "Jméno: Jana <Nováková>\nStart: Praha hl. n.\nOs: Úvaly, Český Brod, Pečky, Kolín\n"
      "R: Přelouč, Pardubice hl. n.\n";
  const auto drawn = RunToEnd(MAPDRAW_PATH, {SAMPLE_MAP, "-o", dir.File("trasa.svg"), "--route",
                                             dir.Write("trasa.trasa", route)});
  ASSERT_EQ(drawn.Status, 0) << drawn.Output;
  std::string expected = dir.Read("trasa.svg");
  // The file's form begins with the XML declaration; the page's scales to its width.
  Remove(expected, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

  ServerProcess server(RALLYWEB_PATH, {"serve", dir.File("rally"), "--listen", "127.0.0.1:0"});
  ASSERT_NE(server.Port(), 0) << server.Output();
  const auto checked =
      Fetch(server.Port(), "POST", "/api/check",
            "jmeno=Jana+%3CNov%C3%A1kov%C3%A1%3E&start=Praha+hl.+n.&vlak=Os&"
            "stanice=%C3%9Avaly%2C+%C4%8Cesk%C3%BD+Brod%2C+Pe%C4%8Dky%2C+Kol%C3%ADn"
            "&vlak=R&stanice=P%C5%99elou%C4%8D%2C+Pardubice+hl.+n.");
  ASSERT_EQ(checked.Status, 200);
  std::string picture = nlohmann::json::parse(checked.Body)["picture"];
  Remove(picture, " style=\"max-width:100%;height:auto\"");
  EXPECT_EQ(picture, expected);
  EXPECT_NE(picture.find("Jana &lt;Nováková&gt;"), std::string::npos);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace rally::web
