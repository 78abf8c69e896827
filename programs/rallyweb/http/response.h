// One HTTP response as a handler makes it; the server adds the headers that
// every response carries (security_headers.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace rally::web {

struct Response {
  int Status = 200;
  std::string ContentType = "text/plain; charset=utf-8";
  std::string Body;
  std::vector<std::pair<std::string, std::string>> Headers;

  static Response Json(int status, const nlohmann::json& body);
  static Response Html(int status, std::string body);
  static Response Text(int status, std::string body);
  // 303 See Other: after a form's POST, the browser fetches the new page.
  static Response SeeOther(const std::string& location);

  // A JSON error for scripted clients: {"error": message}.
  static Response JsonError(int status, const std::string& message);
};

}  // namespace rally::web
