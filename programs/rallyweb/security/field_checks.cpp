/*
 * Each check returns the message for the first fault it meets, or nothing. Names go through
 * OneLineFault, which decodes the text character by character; e-mails are tested byte by byte for
 * size, blanks and the @, and for valid UTF-8 last.
 */
#include "programs/rallyweb/security/field_checks.h"

#include "common/utf8.h"

namespace rally::web {

namespace {

// Covers tab and line breaks, which keeps a text to one line, as well as DEL and the range 0x80 to
// 0x9F.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    if (c.What != Utf8Char::Kind::Character) return false;
    text.remove_prefix(c.Length);
  }
  return true;
}

std::optional<std::string> OneLineFault(std::string_view text, std::size_t maxCharacters,
                                        std::string_view subject) {
  const std::string named(subject);
  if (text.empty()) return named + " chybí.";
  std::size_t characters = 0;
  // Counts characters, not bytes: "Č" takes two bytes but counts once.
  for (std::string_view rest = text; !rest.empty(); ++characters) {
    const Utf8Char c = DecodeUtf8(rest);
    if (c.What != Utf8Char::Kind::Character) return named + " není platný text v UTF-8.";
    if (IsControl(c.Code)) return named + " nesmí obsahovat řídicí znaky.";
    rest.remove_prefix(c.Length);
  }
  if (characters > maxCharacters)
    return named + " může mít nejvýš " + std::to_string(maxCharacters) + " znaků.";
  return std::nullopt;
}

std::optional<std::string> NameFault(std::string_view name) {
  return OneLineFault(name, kMaxNameCharacters, "Jméno");
}

std::optional<std::string> EmailFault(std::string_view email) {
  if (email.empty()) return std::nullopt;
  if (email.size() > kMaxEmailBytes)
    return "E-mail může mít nejvýš " + std::to_string(kMaxEmailBytes) + " znaků.";
  std::size_t ats = 0;
  for (const char c : email) {
    // A plain char may be signed; bytes of accented letters would then be negative and pass for
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return "E-mail nesmí obsahovat mezery ani řídicí znaky.";
    if (c == '@') ++ats;
  }
  // "a@b" passes; "@b", "a@" and "a@b@c" do not.
  if (ats != 1 || email.front() == '@' || email.back() == '@')
    return "E-mail musí mít tvar jmeno@domena.";
  if (!IsValidUtf8(email)) return "E-mail není platný text v UTF-8.";
  return std::nullopt;
}

}  // namespace rally::web
