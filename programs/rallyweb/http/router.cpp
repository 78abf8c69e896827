/*
 * Walks the routes in the order they were added; the first whose path and method both match
 * answers. AdmitBody makes that search before the body is read, to find an upload route's gate,
 * and Dispatch makes it again to call the handler. Answers of the router's own go through Error,
 * which SetErrorAnswer can redirect.
 */
#include "programs/rallyweb/http/router.h"

#include "programs/rallyweb/http/status_message.h"

namespace rally::web {

void Router::Add(std::string method, std::string path, Handler handler) {
  routes_.push_back({std::move(method), std::move(path), false, std::move(handler), {}});
}

void Router::AddPrefix(std::string method, std::string prefix, Handler handler) {
  routes_.push_back({std::move(method), std::move(prefix), true, std::move(handler), {}});
}

void Router::AddUpload(std::string method, std::string path, Handler handler, UploadGate gate) {
  routes_.push_back(
      {std::move(method), std::move(path), false, std::move(handler), std::move(gate)});
}

BodyAdmission Router::AdmitBody(const Request& headers) const {
  for (const Route& route : routes_) {
    if (route.Method != headers.Method || !Matches(route, headers.Path)) continue;
    if (!route.Gate) return {};
    std::optional<Response> refusal = route.Gate(headers);
    // A gate that returns nothing gives Larger = true and no Refusal; one that returns an answer
    // gives Larger = false and that answer.
    return {!refusal, std::move(refusal)};
  }
  return {};
}

void Router::SetErrorAnswer(ErrorAnswer answer) {
  error_ = std::move(answer);
}

Response Router::Error(int status, const std::string& path) const {
  if (error_) return error_(status, path);
  return Response::Text(status, StatusMessage(status) + "\n");
}

bool Router::Matches(const Route& route, const std::string& path) const {
  if (!route.Prefix) return path == route.Path;
  // Strictly longer: for the prefix "/api/routes/", "/api/routes/7" matches and leaves "7" as
  // PathRest, while "/api/routes/" alone does not match.
  return path.size() > route.Path.size() && path.starts_with(route.Path);
}

Response Router::Dispatch(Request request) const {
  const std::string method = request.Method == "HEAD" ? "GET" : request.Method;
  std::string allowed;
  for (const Route& route : routes_) {
    if (!Matches(route, request.Path)) continue;
    if (route.Method == method) {
      if (route.Prefix) request.PathRest = request.Path.substr(route.Path.size());
      return route.Answer(request);
    }
    // A GET route answers HEAD too.
    const std::string methods = route.Method == "GET" ? "GET, HEAD" : route.Method;
    // An exact and a prefix route can both match the path with the same method; Allow names it
    // once.
    if (allowed.find(route.Method) == std::string::npos)
      allowed += (allowed.empty() ? "" : ", ") + methods;
  }
  if (allowed.empty()) return Error(404, request.Path);
  Response refused = Error(405, request.Path);
  refused.Headers.emplace_back("Allow", allowed);
  return refused;
}

}  // namespace rally::web
