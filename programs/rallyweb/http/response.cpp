#include "programs/rallyweb/http/response.h"

namespace rally::web {

Response Response::Json(int status, const nlohmann::json& body) {
  // Invalid UTF-8 cannot reach here from our own texts; replace it rather
  // than throw if it ever does.
  return {status,
          "application/json; charset=utf-8",
          body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
          {}};
}

Response Response::Html(int status, std::string body) {
  return {status, "text/html; charset=utf-8", std::move(body), {}};
}

Response Response::Text(int status, std::string body) {
  return {status, "text/plain; charset=utf-8", std::move(body), {}};
}

Response Response::SeeOther(const std::string& location) {
  return {303, "text/plain; charset=utf-8", "", {{"Location", location}}};
}

Response Response::JsonError(int status, const std::string& message) {
  return Json(status, {{"error", message}});
}

}  // namespace rally::web
