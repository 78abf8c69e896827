#include "programs/rallyweb/pages/html_text.h"

#include "common/utf8.h"

namespace rally::web {

namespace {

// U+FFFD, which a browser shows for a byte it cannot read anyway.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// HTML takes no control character but tab and the line ends as text.
bool IsControl(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c < 0xA0);
}

}  // namespace

std::string Html(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    // A form's fields come percent-decoded into any bytes: what is not
    // UTF-8, or a control character, must not reach a page that says UTF-8.
    const Utf8Char c = DecodeUtf8(text);
    if (c.What != Utf8Char::Kind::Character || IsControl(c.Code)) {
      escaped += kReplacement;
      text.remove_prefix(c.Length);
      continue;
    }
    switch (c.Code) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += text.substr(0, c.Length);
    }
    text.remove_prefix(c.Length);
  }
  return escaped;
}

}  // namespace rally::web
