/*
 * Checks output text for faults and aborts when a required condition fails. The XML and HTML
 * checks share one reader that builds no tree: it first decodes the characters of the whole
 * document, then takes text and markup in turn, with a stack of open elements to match end tags
 * against. The first fault is kept and ends the walk. The dialect loosens a few rules for HTML;
 * the rest hold for both.
 */
#include "fuzz/fuzz_checks.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/utf8.h"

namespace rally::fuzz {

namespace {

std::string Escaped(std::string_view text) {
  std::string shown;
  for (const unsigned char c : text.substr(0, 400)) {
    if (c >= 0x20 && c < 0x7f) {
      shown += static_cast<char>(c);
    } else {
      char hex[5];
      // A byte such as 0x0A becomes the four characters \x0a, which with the closing zero fill hex
      // exactly.
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      shown += hex;
    }
  }
  return shown;
}

// Surrogates and code points above U+10FFFF pass here: the decoder has refused them already, and
// CharacterReference tests for them itself.
bool IsXmlChar(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool IsNameChar(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Walks a document and stops at its first fault.
enum class Dialect { Xml, Html };

// HTML's elements without content, which need no end tag.
bool IsVoidElement(std::string_view name) {
  for (const std::string_view known : {"area", "base", "br", "col", "embed", "hr", "img", "input",
                                       "link", "meta", "source", "track", "wbr"})
    if (name == known) return true;
  return false;
}

// One reader serves one call of Fault(), since position, stack and root count carry on from where
// they stopped. It holds a view, so the text must outlive it.
class XmlReader {
 public:
  XmlReader(std::string_view xml, Dialect dialect) : xml_(xml), dialect_(dialect) {}

  std::optional<std::string> Fault() {
    // This pass covers the whole text first, so a bad byte near the end is reported ahead of a
    // markup fault before it.
    for (std::string_view rest = xml_; !rest.empty();) {
      const Utf8Char c = DecodeUtf8(rest);
      if (c.What != Utf8Char::Kind::Character || !IsXmlChar(c.Code))
        return At(xml_.size() - rest.size(), "a byte that is no XML character");
      rest.remove_prefix(c.Length);
    }
    while (at_ < xml_.size() && !fault_) {
      if (xml_[at_] == '<')
        Markup();
      else
        Text();
    }
    if (fault_) return fault_;
    if (!open_.empty()) return At(at_, "element <" + open_.back() + "> not closed");
    if (roots_ != 1) return At(at_, std::to_string(roots_) + " root elements");
    return std::nullopt;
  }

 private:
  std::optional<std::string> At(std::size_t place, const std::string& what) {
    // Shows up to 40 bytes before the place and 40 from it on: place 100 quotes bytes 60 to 139.
    return "byte " + std::to_string(place) + ": " + what + " near \"" +
           Escaped(xml_.substr(place > 40 ? place - 40 : 0, 80)) + "\"";
  }
  void Fail(const std::string& what) {
    // Some steps still run after a fault, so a later one must not replace the first.
    if (!fault_) fault_ = At(at_, what);
  }
  bool Next(std::string_view text) { return xml_.substr(at_).starts_with(text); }

  void SkipTo(std::string_view end, const char* what) {
    const std::size_t found = xml_.find(end, at_);
    if (found == std::string_view::npos) return Fail(std::string("unclosed ") + what);
    at_ = found + end.size();
  }

  void Text() {
    const std::size_t end = std::min(xml_.find('<', at_), xml_.size());
    const std::string_view text = xml_.substr(at_, end - at_);
    if (open_.empty()) {
      for (const char c : text)
        if (!IsSpace(c)) return Fail("text outside the root element");
    }
    if (text.find("]]>") != std::string_view::npos) return Fail("]]> in text");
    References(text);
    at_ = end;
  }

  // Every & begins an entity reference.
  void References(std::string_view text) {
    // at_ stays at the start of the text or attribute value meanwhile, so a fault names that place
    // and not the &.
    for (std::size_t amp = text.find('&'); amp != std::string_view::npos;
         amp = text.find('&', amp + 1)) {
      const std::size_t semi = text.find(';', amp);
      if (semi == std::string_view::npos) return Fail("& without ;");
      const std::string_view name = text.substr(amp + 1, semi - amp - 1);
      if (name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos")
        continue;
      if (CharacterReference(name)) continue;
      return Fail("unknown entity &" + std::string(name) + ";");
    }
  }

  static bool CharacterReference(std::string_view name) {
    if (name.size() < 2 || name[0] != '#') return false;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Eight digits at most keep the sum within 32 bits: hexadecimal FFFFFFFF still fits, and is
    // then refused as above U+10FFFF.
    if (digits.empty() || digits.size() > 8) return false;
    char32_t code = 0;
    for (const char d : digits) {
      int value;
      if (d >= '0' && d <= '9')
        value = d - '0';
      else if (hex && d >= 'a' && d <= 'f')
        value = d - 'a' + 10;
      else if (hex && d >= 'A' && d <= 'F')
        value = d - 'A' + 10;
      else
        return false;
      code = code * (hex ? 16 : 10) + static_cast<char32_t>(value);
    }
    return code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) && IsXmlChar(code);
  }

  // Leaves at_ behind the name. On a fault the result is empty, so callers check fault_ before
  // they use it.
  std::string Name() {
    const std::size_t start = at_;
    if (at_ >= xml_.size() || !IsNameStart(xml_[at_])) {
      Fail("a name expected");
      return {};
    }
    while (at_ < xml_.size() && IsNameChar(xml_[at_])) ++at_;
    return std::string(xml_.substr(start, at_ - start));
  }

  void Spaces() {
    while (at_ < xml_.size() && IsSpace(xml_[at_])) ++at_;
  }

  void Markup() {
    if (Next("<?")) {
      // Even a blank before the <? makes at_ nonzero and is a fault.
      if (at_ != 0) return Fail("processing instruction after the start");
      return SkipTo("?>", "<?");
    }
    if (Next("<!--")) {
      const std::size_t start = at_ + 4;
      SkipTo("-->", "comment");
      if (!fault_ && xml_.substr(start, at_ - 3 - start).find("--") != std::string_view::npos)
        Fail("-- inside a comment");
      return;
    }
    if (Next("<![CDATA[")) {
      if (open_.empty()) return Fail("CDATA outside the root element");
      return SkipTo("]]>", "CDATA");
    }
    if (Next("<!DOCTYPE") || (dialect_ == Dialect::Html && Next("<!doctype"))) {
      if (roots_ > 0 || !open_.empty()) return Fail("DOCTYPE after the root element");
      return SkipTo(">", "DOCTYPE");
    }
    if (Next("</")) {
      at_ += 2;
      const std::string name = Name();
      Spaces();
      if (fault_) return;
      if (!Next(">")) return Fail("> expected after </" + name);
      ++at_;
      // Only the innermost open element may end: with b open inside a, an end tag for a is a
      // fault.
      if (open_.empty() || open_.back() != name) return Fail("</" + name + "> closes nothing open");
      open_.pop_back();
      return;
    }
    ++at_;
    const std::string name = Name();
    if (fault_) return;
    // An element inside another leaves roots_ alone, as the && then skips the increment.
    if (open_.empty() && ++roots_ > 1) return Fail("a second root element");
    std::vector<std::string> attributes;
    bool spaced = false;
    for (;;) {
      // The look for = after a boolean attribute has already eaten the blanks before the next one,
      // and spaced hands that on for one round. In "disabled name" the second name finds at_
      // unmoved but wasSpaced true.
      const bool wasSpaced = std::exchange(spaced, false);
      const std::size_t before = at_;
      Spaces();
      if (Next("/>")) {
        at_ += 2;
        return;
      }
      if (Next(">")) {
        ++at_;
        if (dialect_ == Dialect::Html && IsVoidElement(name)) return;
        // The content is skipped unread, so < and & in it are no faults. The end tag must stand
        // exactly like this, with no blank before its >, and the element is not pushed on open_.
        if (dialect_ == Dialect::Html && (name == "script" || name == "style"))
          return SkipTo("</" + name + ">", "script or style");
        open_.push_back(name);
        return;
      }
      if (at_ == before && !wasSpaced)
        return Fail("space expected before an attribute of <" + name + ">");
      const std::string attribute = Name();
      if (fault_) return;
      for (const std::string& seen : attributes)
        if (seen == attribute) return Fail("attribute " + attribute + " twice");
      attributes.push_back(attribute);
      const std::size_t afterName = at_;
      Spaces();
      if (!Next("=")) {
        // A boolean attribute; the blanks after it part it from the next.
        spaced = at_ != afterName;
        if (dialect_ == Dialect::Html) continue;
        return Fail("= expected after " + attribute);
      }
      ++at_;
      Spaces();
      if (at_ >= xml_.size() || (xml_[at_] != '"' && xml_[at_] != '\''))
        return Fail("attribute " + attribute + " not quoted");
      const char quote = xml_[at_++];
      // The search is for the same quote that opened the value, so the other kind may stand inside
      // it.
      const std::size_t end = xml_.find(quote, at_);
      if (end == std::string_view::npos) return Fail("attribute " + attribute + " not closed");
      const std::string_view value = xml_.substr(at_, end - at_);
      if (value.find('<') != std::string_view::npos) return Fail("< in attribute " + attribute);
      References(value);
      at_ = end + 1;
    }
  }

  std::string_view xml_;
  Dialect dialect_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
  int roots_ = 0;
  std::optional<std::string> fault_;
};

}  // namespace

void Require(bool ok, std::string_view what, std::string_view detail) {
  if (ok) return;
  // The length is passed along because a string_view need not end in a zero.
  std::fprintf(stderr, "FUZZ CHECK FAILED: %.*s\n%s\n", static_cast<int>(what.size()), what.data(),
               Escaped(detail).c_str());
  std::abort();
}

bool IsPlainUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    if (c.What != Utf8Char::Kind::Character) return false;
    // The test is on code points, not bytes: ě is C4 9B and passes, while C2 9B is the control
    // character U+009B and fails.
    if ((c.Code < 0x20 && c.Code != '\t' && c.Code != '\n') || (c.Code >= 0x7f && c.Code < 0xa0))
      return false;
    text.remove_prefix(c.Length);
  }
  return true;
}

std::optional<std::string> XmlFault(std::string_view xml) {
  return XmlReader(xml, Dialect::Xml).Fault();
}

std::optional<std::string> HtmlFault(std::string_view html) {
  return XmlReader(html, Dialect::Html).Fault();
}

}  // namespace rally::fuzz
