/*
 * Looks up headers, query values and cookies by linear search, where the first match wins and an
 * absent name gives nothing, unlike an empty value.
 */
#include "programs/rallyweb/http/request.h"

#include <algorithm>

namespace rally::web {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

// The comparison is exact, so the caller must pass lower case. The view points into this request
// and ends with it.
std::optional<std::string_view> Request::Header(std::string_view lowerName) const {
  for (const auto& [name, value] : Headers)
    if (name == lowerName) return value;
  return std::nullopt;
}

std::optional<std::string_view> Request::QueryValue(std::string_view name) const {
  for (const auto& [key, value] : Query)
    if (key == name) return value;
  return std::nullopt;
}

// Walks the header pair by pair: in "a=1; b=2" a search for "b" passes "a=1", trims the blank and
// returns "2". A piece without '=' is skipped.
std::optional<std::string> Request::Cookie(std::string_view name) const {
  const auto header = Header("cookie");
  if (!header) return std::nullopt;
  std::string_view rest = *header;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view pair = Trimmed(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && Trimmed(pair.substr(0, equals)) == name)
      return std::string(Trimmed(pair.substr(equals + 1)));
  }
  return std::nullopt;
}

}  // namespace rally::web
