#include "rally/drawing/map_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/tests/test_support.h"
#include "common/xml_text.h"

namespace rally::mapdraw {
namespace {

using testing::MakeStation;
using testing::MakeTable;

constexpr std::size_t V = 3, Z = 7;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

bool HasControlBytes(const std::string& svg) {
  return std::any_of(svg.begin(), svg.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\n') || b == 0x7F;
  });
}

TEST(XmlTextTest, MarkupEscapedControlBytesAsTheirGlyphs) {
  // Kamenický: 0x01 is a smiling face, 0x1B an arrow left, 0x7F a house,
  // 0x87 the letter č.
  EXPECT_EQ(XmlFromKamenicky("A<&>\"'\x01\x1b\x7f\x87"),
            "A&lt;&amp;&gt;&quot;&apos;\u263A\u2190\u2302\u010D");
  EXPECT_EQ(XmlFromKamenicky(std::string_view("a\0b", 3)), "a b");
  // UTF-8 text: controls as glyphs, bytes that are no UTF-8 and U+FFFF as
  // the replacement character.
  EXPECT_EQ(XmlFromUtf8("Jana \x01<\xC3\xA1>\xFF\xEF\xBF\xBF\xC3"),
            "Jana \u263A&lt;\u00E1&gt;\uFFFD\uFFFD\uFFFD");
}

TEST(MapDrawingTest, NamesWithControlBytesNeverReachTheSvgRaw) {
  const StationTable table = MakeTable({
      MakeStation("Tab\t<&>\x01", {{V, 2, 10}}),
      MakeStation("Nul\x1b\x7f", {{Z, 1, 10}}),
      MakeStation("Sama\r\n"),
  });
  DrawOptions options;
  options.Title = "mapa\x02.map";
  const std::string svg = DrawMap(table, {}, options).Svg;
  EXPECT_FALSE(HasControlBytes(svg));
  EXPECT_NE(svg.find(">Tab\u25CB&lt;&amp;&gt;\u263A<"), std::string::npos);
  EXPECT_NE(svg.find(">Nul\u2190\u2302<"), std::string::npos);
  // The station without links is listed apart.
  EXPECT_NE(svg.find(">3 Sama\u266A\u25D9<"), std::string::npos);
  EXPECT_NE(svg.find("mapa\u263B.map"), std::string::npos);
}

TEST(MapDrawingTest, FileAndInlineForms) {
  const StationTable table =
      MakeTable({MakeStation("A", {{V, 2, 10}}), MakeStation("B", {{Z, 1, 10}})});
  const std::string file = DrawMap(table).Svg;
  EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);

  DrawOptions options;
  options.Form = SvgForm::Inline;
  options.IdPrefix = "m2";
  const std::string inlined = DrawMap(table, {}, options).Svg;
  EXPECT_EQ(inlined.rfind("<svg ", 0), 0u);
  EXPECT_EQ(inlined.find("<?xml"), std::string::npos);
  EXPECT_EQ(inlined.find("<!DOCTYPE"), std::string::npos);
  EXPECT_EQ(inlined.find("<style"), std::string::npos);
  // Every id carries the prefix.
  for (std::size_t at = inlined.find(" id=\""); at != std::string::npos;
       at = inlined.find(" id=\"", at + 1))
    EXPECT_EQ(inlined.compare(at + 5, 2, "m2"), 0) << inlined.substr(at, 30);
  EXPECT_EQ(inlined.back(), '\n');

  // A prefix that is no XML name is made one.
  options.IdPrefix = "2 \"<";
  EXPECT_NE(DrawMap(table, {}, options).Svg.find(" id=\"m2___\""), std::string::npos);
}

TEST(MapDrawingTest, RoutesInClassColours) {
  // 1 - 2 - 3 - 4 west to east.
  const StationTable table = MakeTable({
      MakeStation("A", {{V, 2, 10}}),
      MakeStation("B", {{Z, 1, 10}, {V, 3, 10}}),
      MakeStation("C", {{Z, 2, 10}, {V, 4, 10}}),
      MakeStation("D", {{Z, 3, 10}}),
  });
  const std::vector<RouteToDraw> routes = {
      {"Jana <Nováková>",
       {{scoring::TrainKind::Stopping, {1, 2}},
        {scoring::TrainKind::SemiFast, {2, 3, 4}},
        {scoring::TrainKind::Express, {4, 3}}}},
      {"Petr", {{scoring::TrainKind::Express, {3, 2, 0, 900, 1}}}},
  };
  const std::string svg = DrawMap(table, routes).Svg;
  EXPECT_EQ(Count(svg, "stroke=\"#000000\"/>"), 1u);  // Os: one leg
  EXPECT_EQ(Count(svg, "stroke=\"#0000AA\"/>"), 2u);  // Sp: two legs
  EXPECT_EQ(Count(svg, "stroke=\"#AA0000\"/>"), 2u);  // R: 4-3 and 3-2; 0 and 900 are skipped
  EXPECT_NE(svg.find("<title>Jana &lt;Nováková&gt;</title>"), std::string::npos);
  EXPECT_NE(svg.find("id=\"mapa-trasa-2\""), std::string::npos);
  EXPECT_NE(svg.find(">Trasy účastníků<"), std::string::npos);
}

TEST(MapDrawingTest, EmptyMapIsAPictureToo) {
  const std::string svg = DrawMap(StationTable{}).Svg;
  EXPECT_NE(svg.find("<svg "), std::string::npos);
  EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
}

}  // namespace
}  // namespace rally::mapdraw
