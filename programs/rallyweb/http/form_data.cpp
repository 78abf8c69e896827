/*
 * Splits a form body at '&' and then at '=', and looks fields up by name. Decoding comes after the
 * splitting, so an escaped "%26" or "%3D" stays part of its name or value.
 */
#include "programs/rallyweb/http/form_data.h"

#include <microhttpd.h>

namespace rally::web {

namespace {

// '+' is a blank in a form; the library decodes the %XX escapes.
std::string Decoded(std::string_view text) {
  std::string decoded(text);
  for (char& c : decoded)
    if (c == '+') c = ' ';
  // Unescaping works in place and returns the shorter length. With '+' replaced beforehand,
  // "a+b%2Bc" becomes "a b+c": the escaped plus survives.
  decoded.resize(MHD_http_unescape(decoded.data()));
  return decoded;
}

}  // namespace

FormFields ParseFormBody(std::string_view body) {
  FormFields fields;
  while (!body.empty()) {
    const std::size_t end = std::min(body.find('&'), body.size());
    const std::string_view pair = body.substr(0, end);
    // The last pair has no '&' after it, so the step is held to what is left.
    body.remove_prefix(std::min(end + 1, body.size()));
    if (pair.empty()) continue;
    // Only the first '=' divides: "a=b=c" gives "a" and "b=c".
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos)
      fields.emplace_back(Decoded(pair), "");
    else
      fields.emplace_back(Decoded(pair.substr(0, equals)), Decoded(pair.substr(equals + 1)));
  }
  return fields;
}

std::string FieldValue(const FormFields& fields, std::string_view name) {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return {};
}

std::vector<std::string> FieldValues(const FormFields& fields, std::string_view name) {
  std::vector<std::string> values;
  for (const auto& [key, value] : fields)
    if (key == name) values.push_back(value);
  return values;
}

}  // namespace rally::web
