// Which handler answers a request: routes by method and path, a path either
// exact ("/api/score") or a prefix ("/api/routes/", the rest given to the
// handler as Request::PathRest). Handlers live in files of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "programs/rallyweb/http/request.h"
#include "programs/rallyweb/http/response.h"

namespace rally::web {

using Handler = std::function<Response(const Request&)>;

// Makes handlers of functions that answer with a context of theirs (the
// service, the office): bind(handler) answers handler(context, request).
template <typename Context>
auto HandlerBinder(Context& context) {
  return [&context](Response (*handler)(Context&, const Request&)) -> Handler {
    return [&context, handler](const Request& request) { return handler(context, request); };
  };
}
// The answer for a status the router or the server gives itself (404, 405,
// 413, 500, ...), made for the path asked: a page or the API's JSON.
using ErrorAnswer = std::function<Response(int status, const std::string& path)>;
// Who may send an upload route a body above the usual limit, asked when the
// headers have come and before the body is read: nothing when the request
// may, else the answer it gets at once if its body is too large for the
// usual limit (the login, for one without a session).
using UploadGate = std::function<std::optional<Response>(const Request& headers)>;

// What a request's headers allow its body.
struct BodyAdmission {
  bool Larger = false;              // the upload limit, not the usual one
  std::optional<Response> Refusal;  // for a body above the usual limit
};

class Router {
 public:
  void Add(std::string method, std::string path, Handler handler);
  // A prefix route matches paths that begin with `prefix` and go on.
  void AddPrefix(std::string method, std::string prefix, Handler handler);
  // An exact route that takes uploads from whom its gate lets through.
  void AddUpload(std::string method, std::string path, Handler handler, UploadGate gate);

  // For the request's method, path and headers, its body not yet read.
  BodyAdmission AdmitBody(const Request& headers) const;

  // Replaces the plain text that error answers are by default.
  void SetErrorAnswer(ErrorAnswer answer);
  Response Error(int status, const std::string& path) const;

  // 404 for an unknown path, 405 (with Allow) for a known path and another
  // method; HEAD is answered as GET.
  Response Dispatch(Request request) const;

 private:
  struct Route {
    std::string Method;
    std::string Path;
    bool Prefix = false;
    Handler Answer;
    UploadGate Gate;  // an upload route's
  };
  bool Matches(const Route& route, const std::string& path) const;

  std::vector<Route> routes_;
  ErrorAnswer error_;
};

}  // namespace rally::web
