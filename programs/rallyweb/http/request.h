// One HTTP request as the handlers see it: read whole, the body included,
// before a handler runs; nothing in it touches a socket.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rally::web {

struct Request {
  std::string Method;                                        // "GET", "POST", ...
  std::string Path;                                          // percent-decoded, without the query
  std::vector<std::pair<std::string, std::string>> Query;    // decoded, in order
  std::vector<std::pair<std::string, std::string>> Headers;  // names in lower case
  std::string Body;
  // The client's address: the connection's, or the proxy's forwarded one
  // when the server is told it sits behind a proxy.
  std::string ClientAddress;
  // The path's part after the route's prefix, for routes such as /api/routes/.
  std::string PathRest;

  std::optional<std::string_view> Header(std::string_view lowerName) const;
  std::optional<std::string_view> QueryValue(std::string_view name) const;
  // The value of the named cookie.
  std::optional<std::string> Cookie(std::string_view name) const;
};

}  // namespace rally::web
