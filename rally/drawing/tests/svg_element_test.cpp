/*
 * Pins the exact markup the SVG builders append to a string, so a change in attribute order,
 * escaping, number format or line ends fails here.
 */
#include "rally/drawing/svg_element.h"

#include <gtest/gtest.h>

#include "rally/drawing/svg_path.h"

namespace rally::drawing {
namespace {

TEST(SvgElementTest, AttributesInOrderAndEveryTextEscaped) {
  std::string out;
  // Numbers come out here with at most one decimal and no trailing zero: 1.25 becomes 1.3 and 0.04
  // becomes 0.
  Text({1.25, -3})
      .Set("class", "a\"<b>&")
      .Set("font-size", 0.04)
      .Write(out, SvgElement("tspan").Nested(XmlText::FromUtf8("x<y & \"z\"")));
  EXPECT_EQ(out,
            "<text x=\"1.3\" y=\"-3\" class=\"a&quot;&lt;b&gt;&amp;\" font-size=\"0\">"
            "<tspan>x&lt;y &amp; &quot;z&quot;</tspan></text>\n");
}

TEST(SvgElementTest, GroupsOpenAndCloseAndPathsTakeTheirCommands) {
  std::string out;
  Group("m-1").Open(out);
  // Capital commands take absolute points, lower-case ones offsets from the current point:
  // Line(-9, -4) gives l-9 -4.
  Path(PathData()
           .MoveTo({0.5, 2})
           .LineTo({3, 4})
           .Line(-9, -4)
           .Move(0, 8)
           .Horizontal(2)
           .Vertical(-6)
           .Close())
      .Write(out);
  Line({0, 0}, {10, 5}).Write(out);
  Circle({2, 3}, 7).Write(out);
  CloseElement(out, "g");
  EXPECT_EQ(out,
            "<g id=\"m-1\">\n"
            "<path d=\"M0.5 2L3 4l-9 -4m0 8h2v-6z\"/>\n"
            "<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"5\"/>\n"
            "<circle cx=\"2\" cy=\"3\" r=\"7\"/>\n"
            "</g>\n");
}

}  // namespace
}  // namespace rally::drawing
