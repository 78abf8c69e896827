#include "programs/rallyweb/app/same_origin.h"

namespace rally::web {

bool FromAnotherSite(const Request& request) {
  if (request.Header("sec-fetch-site") == "cross-site") return true;
  const auto origin = request.Header("origin");
  if (!origin) return false;  // a scripted client, or a browser on the same site
  const auto host = request.Header("host");
  if (!host) return true;
  const std::size_t scheme = origin->find("://");
  return scheme == std::string_view::npos || origin->substr(scheme + 3) != *host;
}

}  // namespace rally::web
