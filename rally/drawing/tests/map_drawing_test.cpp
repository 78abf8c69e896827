/*
 * Draws small maps with DrawMap and searches the resulting SVG text for what must or must not
 * stand in it. The checks lean on the exact bytes, such as attribute order, line ends and the ids
 * made from the prefix, so a change in how elements are written can break them while the picture
 * looks the same. Escaping is first tested on its own, then through names in a whole map. Count,
 * HasControlBytes and StartCentres read the markup for the tests.
 */
#include "rally/drawing/map_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/tests/test_support.h"
#include "common/xml_text.h"
#include "rally/map_checks/fault_text.h"

namespace rally::drawing {
namespace {

using testing::MakeStation;
using testing::MakeTable;

constexpr std::size_t S = 1, V = 3, J = 5, Z = 7;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  // Goes on one character after each match, so overlapping ones count too: aa is found twice in
  // aaa.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

bool HasControlBytes(const std::string& svg) {
  return std::any_of(svg.begin(), svg.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control bytes.
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\n') || b == 0x7F;
  });
}

TEST(XmlTextTest, MarkupEscapedControlBytesAsTheirGlyphs) {
  // Kamenický: 0x01 is a smiling face, 0x1B an arrow left, 0x7F a house,
  // 0x87 the letter č.
  EXPECT_EQ(XmlFromKamenicky("A<&>\"'\x01\x1b\x7f\x87"),
            "A&lt;&amp;&gt;&quot;&apos;\u263A\u2190\u2302\u010D");
  // The length is given because a literal taken as a C string would end at the NUL.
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
  // A raw newline would pass here, since the markup has its own; the check of Sama below finds it,
  // wanting U+25D9 in its place.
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
  // rfind from 0 can match only at the start, so this asks what the file begins with.
  EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);

  DrawOptions options;
  options.Form = SvgForm::Inline;
  options.IdPrefix = "m2";
  const std::string inlined = DrawMap(table, {}, options).Svg;
  EXPECT_EQ(inlined.rfind("<svg ", 0), 0u);
  EXPECT_EQ(inlined.find("<?xml"), std::string::npos);
  EXPECT_EQ(inlined.find("<!DOCTYPE"), std::string::npos);
  // A style element in an inline picture would apply to the whole page round it.
  EXPECT_EQ(inlined.find("<style"), std::string::npos);
  // Every id carries the prefix.
  for (std::size_t at = inlined.find(" id=\""); at != std::string::npos;
       at = inlined.find(" id=\"", at + 1))
    EXPECT_EQ(inlined.compare(at + 5, 2, "m2"), 0) << inlined.substr(at, 30);
  EXPECT_EQ(inlined.back(), '\n');

  // A prefix that is no XML name is made one.
  options.IdPrefix = "2 \"<";
  // An m goes before the digit, which cannot begin an XML name, and the space, quote and bracket
  // each become an underscore.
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
  // Only elements ending in the stroke match; the legend's samples go on with stroke-width and are
  // not counted.
  EXPECT_EQ(Count(svg, "stroke=\"#000000\"/>"), 1u);  // Os: one leg
  EXPECT_EQ(Count(svg, "stroke=\"#0000AA\"/>"), 2u);  // Sp: two legs
  // Petr's 2 and 1 are not joined across the skipped numbers, which would make a third.
  EXPECT_EQ(Count(svg, "stroke=\"#AA0000\"/>"), 2u);  // R: 4-3 and 3-2; 0 and 900 are skipped
  EXPECT_NE(svg.find("<title>Jana &lt;Nováková&gt;</title>"), std::string::npos);
  EXPECT_NE(svg.find("id=\"mapa-trasa-2\""), std::string::npos);
  EXPECT_NE(svg.find(">Trasy účastníků<"), std::string::npos);
}

// The centres of the start markers, in the order drawn.
std::vector<std::pair<double, double>> StartCentres(const std::string& svg) {
  std::vector<std::pair<double, double>> centres;
  // Without the group the searches give npos and the result is empty.
  const std::size_t group = svg.find("id=\"mapa-starty\"");
  const std::size_t end = svg.find("\n</g>\n</g>", group);
  for (std::size_t at = svg.find("<circle cx=\"", group); at < end;
       at = svg.find("<circle cx=\"", at + 1)) {
    const double x = std::stod(svg.substr(at + 12));
    const double y = std::stod(svg.substr(svg.find("cy=\"", at) + 4));
    centres.emplace_back(x, y);
  }
  return centres;
}

TEST(MapDrawingTest, StartsAtOneStationLieSideBySideAboveTheRoutes) {
  const StationTable table = MakeTable({
      MakeStation("A", {{V, 2, 10}}),
      MakeStation("B", {{Z, 1, 10}, {V, 3, 10}}),
      MakeStation("C", {{Z, 2, 10}}),
  });
  // Seven from A, in rows of five; one from C.
  std::vector<RouteToDraw> routes;
  for (int k = 0; k < 7; ++k)
    routes.push_back({"Z A " + std::to_string(k), {{scoring::TrainKind::Stopping, {1, 2}}}});
  routes.push_back({"Z C", {{scoring::TrainKind::Express, {3, 2}}}});
  const std::string svg = DrawMap(table, routes).Svg;
  const std::vector<std::pair<double, double>> centres = StartCentres(svg);
  ASSERT_EQ(centres.size(), routes.size());
  // Any two centres are at least 15 pixels apart across or down, so squares of that side round
  // them do not overlap.
  for (std::size_t a = 0; a < centres.size(); ++a)
    for (std::size_t b = a + 1; b < centres.size(); ++b)
      EXPECT_GE(std::max(std::abs(centres[a].first - centres[b].first),
                         std::abs(centres[a].second - centres[b].second)),
                15.0)
          << "markers " << a + 1 << " and " << b + 1;
  // Each station's markers stay round it: A's two rows, C's one alone.
  const auto [ax, ay] = centres[0];
  // The fifth marker ends the first row, at most four steps of 16 away; 0.1 allows for rounding to
  // tenths.
  EXPECT_LE(std::abs(centres[4].first - ax), 4 * 16 + 0.1);
  EXPECT_GT(centres[5].second, ay);
  // SVG paints in document order, so what comes later lies on top.
  EXPECT_GT(svg.find("id=\"mapa-starty\""), svg.rfind("id=\"mapa-trasa-"));
  // Numbered by its place among all routes, not among those from C.
  EXPECT_NE(svg.find("<title>8 Z C</title>"), std::string::npos);
}

TEST(MapDrawingTest, WithoutFaultMarksEveryLinkIsAPlainLineAndTheLegendApart) {
  // 2 does not answer 1: a fault the drawing would mark.
  const StationTable table =
      MakeTable({MakeStation("A", {{V, 2, 10}}), MakeStation("B", {{S, 3, 10}}),
                 MakeStation("C", {{J, 2, 10}})});
  const MapDrawing marked = DrawMap(table);
  EXPECT_NE(marked.Svg.find("id=\"mapa-chyby\""), std::string::npos);
  EXPECT_TRUE(marked.LegendSvg.empty());

  DrawOptions options;
  options.Form = SvgForm::Inline;
  options.MarkFaults = false;
  options.LegendApart = true;
  const MapDrawing plain = DrawMap(table, {}, options);
  // The option hides the marks only; the faults are still reported.
  EXPECT_EQ(plain.Faults, marked.Faults);
  EXPECT_EQ(plain.Svg.find("id=\"mapa-chyby\""), std::string::npos);
  // The links 1-2 and 2-3. A legend inside the picture would add its sample lines to the count.
  EXPECT_EQ(Count(plain.Svg, "<line "), 2u);
  EXPECT_EQ(plain.Svg.find("S (sever)"), std::string::npos);
  EXPECT_EQ(
      plain.LegendSvg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"mapa-legenda\"", 0),
      0u);
  EXPECT_NE(plain.LegendSvg.find("S (sever)"), std::string::npos);
  EXPECT_EQ(plain.LegendSvg.find(FaultKindText(MapFaultKind::NotMutual)), std::string::npos);
}

TEST(MapDrawingTest, EmptyMapIsAPictureToo) {
  const std::string svg = DrawMap(StationTable{}).Svg;
  EXPECT_NE(svg.find("<svg "), std::string::npos);
  EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
}

}  // namespace
}  // namespace rally::drawing
