/*
 * Builds SVG markup by appending text: an element gathers its attributes in one string and puts
 * its tag round them only when written. Attribute values and character data are escaped on the way
 * in, so the writing methods add them as they stand; tags and attribute names are not escaped and
 * must be plain XML names. Writing leaves the element unchanged.
 */
#include "rally/drawing/svg_element.h"

#include "common/xml_text.h"
#include "rally/drawing/svg_number.h"

namespace rally::drawing {

XmlText XmlText::FromUtf8(std::string_view utf8) {
  return XmlText(XmlFromUtf8(utf8));
}

XmlText XmlText::FromKamenicky(std::string_view kamenicky) {
  return XmlText(XmlFromKamenicky(kamenicky));
}

// Both sides are markup already, so they are joined without a second escaping.
XmlText& XmlText::operator+=(const XmlText& more) {
  markup_ += more.markup_;
  return *this;
}

SvgElement::SvgElement(std::string_view tag) : tag_(tag) {}

// Appends without looking for an earlier value, so an attribute may be set only once; XML forbids
// it twice in one tag.
SvgElement& SvgElement::Set(std::string_view attribute, std::string_view value) {
  attributes_.append(" ").append(attribute).append("=\"").append(XmlFromUtf8(value)).append("\"");
  return *this;
}

SvgElement& SvgElement::Set(std::string_view attribute, double value) {
  attributes_.append(" ").append(attribute).append("=\"").append(Num(value)).append("\"");
  return *this;
}

void SvgElement::Write(std::string& out) const {
  out.append("<").append(tag_).append(attributes_).append("/>\n");
}

void SvgElement::Write(std::string& out, const XmlText& content) const {
  out += Nested(content).Markup();
  out += '\n';
}

void SvgElement::Open(std::string& out) const {
  out.append("<").append(tag_).append(attributes_).append(">\n");
}

XmlText SvgElement::Nested(const XmlText& content) const {
  std::string markup;
  // The 5 counts the brackets and the slash of the two tags.
  markup.reserve(2 * tag_.size() + attributes_.size() + content.Markup().size() + 5);
  markup.append("<").append(tag_).append(attributes_).append(">");
  markup.append(content.Markup()).append("</").append(tag_).append(">");
  return XmlText(std::move(markup));
}

void CloseElement(std::string& out, std::string_view tag) {
  out.append("</").append(tag).append(">\n");
}

SvgElement Line(Point from, Point to) {
  SvgElement line("line");
  line.Set("x1", from.X).Set("y1", from.Y).Set("x2", to.X).Set("y2", to.Y);
  return line;
}

SvgElement Circle(Point centre, double radius) {
  SvgElement circle("circle");
  circle.Set("cx", centre.X).Set("cy", centre.Y).Set("r", radius);
  return circle;
}

SvgElement Text(Point at) {
  SvgElement text("text");
  text.Set("x", at.X).Set("y", at.Y);
  return text;
}

SvgElement Group(std::string_view id) {
  SvgElement group("g");
  if (!id.empty()) group.Set("id", id);
  return group;
}

}  // namespace rally::drawing
