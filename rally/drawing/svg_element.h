// SVG written element by element: the attributes in the order given, the
// text inside always escaped.
#pragma once

#include <string>
#include <string_view>

namespace rally::drawing {

// A point of the picture in pixels, y down.
struct Point {
  double X = 0, Y = 0;
};

// Character data ready for the markup: made only by escaping text, or by
// nesting an element, so that no raw name can reach the picture.
class XmlText {
 public:
  static XmlText FromUtf8(std::string_view utf8);
  static XmlText FromKamenicky(std::string_view kamenicky);

  XmlText& operator+=(const XmlText& more);
  const std::string& Markup() const { return markup_; }

 private:
  friend class SvgElement;
  explicit XmlText(std::string markup) : markup_(std::move(markup)) {}
  std::string markup_;
};

class SvgElement {
 public:
  explicit SvgElement(std::string_view tag);

  // The value is escaped; a number is written as Num writes it.
  SvgElement& Set(std::string_view attribute, std::string_view value);
  SvgElement& Set(std::string_view attribute, double value);

  // Each on a line of its own: <tag …/>, <tag …>content</tag>, or the
  // opening tag alone, closed later by CloseElement.
  void Write(std::string& out) const;
  void Write(std::string& out, const XmlText& content) const;
  void Open(std::string& out) const;
  // <tag …>content</tag> inside another element.
  XmlText Nested(const XmlText& content) const;

 private:
  std::string tag_;
  std::string attributes_;
};

void CloseElement(std::string& out, std::string_view tag);

// A piece of the picture with its size, to be laid out beside others.
struct SvgBlock {
  std::string Markup;
  double Width = 0;
  double Height = 0;
};

// The shapes, their geometry set; the caller adds the paint.
SvgElement Line(Point from, Point to);
SvgElement Circle(Point centre, double radius);
SvgElement Text(Point at);
SvgElement Group(std::string_view id);

}  // namespace rally::drawing
