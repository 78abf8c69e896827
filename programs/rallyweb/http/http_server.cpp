#include "programs/rallyweb/http/http_server.h"

#include <microhttpd.h>
#include <sys/socket.h>

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <utility>

#include "programs/rallyweb/http/security_headers.h"

namespace rally::web {

namespace {

// What the server knows of a request while it arrives.
struct Arriving {
  std::size_t UrlBytes = 0;
  bool UrlHasNul = false;  // a %00, which would cut the decoded path short
  bool HeadersSeen = false;
  int Refusal = 0;  // the status of a refusal, once one is decided
  std::size_t BodyLimit = 0;
  std::optional<Response> Turned;  // the upload gate's answer to a body too large
  bool Answered = false;
  Request Whole;
};

MHD_Result AddValue(void* into, MHD_ValueKind, const char* key, const char* value) {
  auto& values = *static_cast<std::vector<std::pair<std::string, std::string>>*>(into);
  values.emplace_back(key ? key : "", value ? value : "");
  return MHD_YES;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string ConnectionAddress(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr) return "?";
  return AddressText(info->client_addr, false);
}

// The address the proxy saw: the last entry of X-Forwarded-For, which the
// proxy itself appended (entries before it are the client's word).
std::string ForwardedAddress(const Request& request) {
  const auto forwarded = request.Header("x-forwarded-for");
  if (!forwarded) return {};
  std::string_view last = forwarded->substr(forwarded->rfind(',') + 1);
  while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
  while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
  return std::string(last);
}

// Whether a Content-Length states more than `limit` bytes.
bool DeclaredOver(std::string_view length, std::size_t limit) {
  std::size_t value = 0;
  for (const char c : length) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::size_t>(c - '0');
    if (value > limit) return true;
  }
  return false;
}

// A target may name the server too ("http://host/path", as to a proxy): the
// path is what follows the host.
std::string OriginPath(std::string_view target) {
  const std::size_t scheme = target.find("://");
  if (target.starts_with('/') || scheme == std::string_view::npos) return std::string(target);
  const std::size_t path = target.find('/', scheme + 3);
  return path == std::string_view::npos ? "/" : std::string(target.substr(path));
}

// What an admitted upload may take beyond the deadline: its stated length,
// or the largest allowed when it comes in chunks, at the slowest rate.
std::chrono::seconds UploadTime(std::optional<std::string_view> length,
                                const ServerLimits& limits) {
  std::size_t bytes = limits.MaxUpload;
  if (length) std::from_chars(length->data(), length->data() + length->size(), bytes);
  return std::chrono::seconds(bytes / limits.UploadBytesPerSecond);
}

bool HasEncodedNul(std::string_view url) {
  for (std::size_t at = url.find('%'); at != std::string_view::npos; at = url.find('%', at + 1))
    if (url.substr(at + 1, 2) == "00") return true;
  return false;
}

// A body's length must be told one way only: two lengths, or a length beside
// chunks, let a proxy and this server split the stream into different
// requests. Chunks are the only coding read.
int FramingRefusal(const Request& request) {
  int lengths = 0;
  int codings = 0;
  std::string coding;
  for (const auto& [name, value] : request.Headers) {
    lengths += name == "content-length";
    if (name == "transfer-encoding") {
      ++codings;
      coding = Lower(value);
    }
  }
  if (lengths > 1 || codings > 1 || (codings && lengths)) return 400;
  if (codings && coding != "chunked") return 501;
  return 0;
}

// A header's name is a token: "Content-Length : 5" is one name to this
// server and maybe another, or none, to a proxy in front.
bool NameAmiss(const Request& request) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  for (const auto& [name, value] : request.Headers) {
    if (name.empty()) return true;
    for (const char c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && kMarks.find(c) == std::string_view::npos)
        return true;
  }
  return false;
}

// HTTP/1.1 names its host once: the private links are made of it, and a
// proxy in front and this server must not take different ones.
bool HostAmiss(const Request& request, std::string_view version) {
  int hosts = 0;
  for (const auto& [name, value] : request.Headers) hosts += name == "host";
  return hosts > 1 || (hosts == 0 && version == MHD_HTTP_VERSION_1_1);
}

// Room for the longest URL and headers allowed and for the library's record
// of each argument, header and cookie in them, as many as the shortest make
// ("&" in a query, "a;" in a cookie): a request within the limits must reach
// the handlers, not exhaust the room and go unanswered. About 1 MiB a
// connection at the default limits; the library maps it lazily, so that an
// ordinary request touches a few pages of it.
std::size_t ConnectionMemory(const ServerLimits& limits) {
  constexpr std::size_t kRecordBytes = 64;
  const std::size_t records = limits.MaxUrl + limits.MaxHeaders / 2;
  return limits.MaxUrl + limits.MaxHeaders + records * kRecordBytes + 16 * 1024;
}

}  // namespace

// libmicrohttpd's callbacks, which reach the server's members.
struct ServerCallbacks {
  // A request is in flight from its first line to its end, so that a stop
  // lets one still being sent finish too.
  static void* UriLogged(void* cls, const char* uri, MHD_Connection*) {
    HttpServer& server = *static_cast<HttpServer*>(cls);
    {
      const std::lock_guard lock(server.mutex_);
      ++server.inFlight_;
    }
    auto* arriving = new Arriving;
    arriving->UrlBytes = uri ? std::strlen(uri) : 0;
    arriving->UrlHasNul = uri && HasEncodedNul(uri);
    return arriving;
  }

  static MHD_Result Queue(MHD_Connection* connection, Response response) {
    AddSecurityHeaders(response);
    MHD_Response* answer = MHD_create_response_from_buffer(
        response.Body.size(), response.Body.data(), MHD_RESPMEM_MUST_COPY);
    if (!answer) return MHD_NO;
    MHD_add_response_header(answer, MHD_HTTP_HEADER_CONTENT_TYPE, response.ContentType.c_str());
    for (const auto& [name, value] : response.Headers)
      MHD_add_response_header(answer, name.c_str(), value.c_str());
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned>(response.Status), answer);
    MHD_destroy_response(answer);
    return queued;
  }

  // The rest of a refused request is not read: the connection ends after
  // the answer.
  static MHD_Result Refuse(const HttpServer& server, MHD_Connection* connection,
                           Arriving& arriving) {
    if (std::exchange(arriving.Answered, true)) return MHD_YES;
    Response refusal = arriving.Refusal == 413 && arriving.Turned
                           ? std::move(*arriving.Turned)
                           : server.router_.Error(arriving.Refusal, arriving.Whole.Path);
    refusal.Headers.emplace_back("Connection", "close");
    return Queue(connection, std::move(refusal));
  }

  static std::size_t HeaderBytes(const Request& request) {
    std::size_t bytes = 0;
    for (const auto& [name, value] : request.Headers) bytes += name.size() + value.size() + 4;
    return bytes;
  }

  // The body's limit and framing, from the headers: the larger limit and a
  // longer deadline for an upload its route's gate admits.
  static void AdmitBody(HttpServer& server, MHD_Connection* connection, Arriving& arriving) {
    const ServerLimits& limits = server.options_.Limits;
    BodyAdmission admission = server.router_.AdmitBody(arriving.Whole);
    arriving.BodyLimit = admission.Larger ? limits.MaxUpload : limits.MaxBody;
    arriving.Turned = std::move(admission.Refusal);
    const auto length = arriving.Whole.Header("content-length");
    arriving.Refusal =
        length && DeclaredOver(*length, arriving.BodyLimit) ? 413 : FramingRefusal(arriving.Whole);
    if (admission.Larger && !arriving.Refusal)
      server.deadlines_.Allow(connection, limits.RequestDeadline + UploadTime(length, limits));
  }

  static MHD_Result Answer(void* cls, MHD_Connection* connection, const char* url,
                           const char* method, const char* version, const char* upload,
                           std::size_t* uploadSize, void** context) {
    HttpServer& server = *static_cast<HttpServer*>(cls);
    auto* arriving = static_cast<Arriving*>(*context);
    if (!arriving) return MHD_NO;
    const ServerLimits& limits = server.options_.Limits;
    Request& request = arriving->Whole;

    if (!arriving->HeadersSeen) {
      arriving->HeadersSeen = true;
      request.Method = method;
      request.Path = OriginPath(url);
      MHD_get_connection_values(connection, MHD_HEADER_KIND, AddValue, &request.Headers);
      for (auto& header : request.Headers) header.first = Lower(header.first);
      MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, AddValue, &request.Query);
      if (arriving->UrlBytes > limits.MaxUrl)
        arriving->Refusal = 414;
      else if (arriving->UrlHasNul || NameAmiss(request) ||
               HostAmiss(request, version ? version : ""))
        arriving->Refusal = 400;
      else if (HeaderBytes(request) > limits.MaxHeaders)
        arriving->Refusal = 431;
      else
        AdmitBody(server, connection, *arriving);
      if (arriving->Refusal) return Refuse(server, connection, *arriving);
      return MHD_YES;
    }

    if (*uploadSize > 0) {
      // The library answers only once the body is read; the rest of a body
      // too long is dropped as it comes, and the request's deadline ends
      // one that never ends.
      if (request.Body.size() + *uploadSize > arriving->BodyLimit) {
        arriving->Refusal = 413;
        request.Body.clear();
      }
      if (!arriving->Refusal) request.Body.append(upload, *uploadSize);
      *uploadSize = 0;
      return MHD_YES;
    }
    if (arriving->Refusal) return Refuse(server, connection, *arriving);

    request.ClientAddress =
        server.options_.BehindProxy ? ForwardedAddress(request) : ConnectionAddress(connection);
    if (request.ClientAddress.empty()) request.ClientAddress = ConnectionAddress(connection);
    const std::string path = request.Path;
    Response response;
    try {
      response = server.router_.Dispatch(std::move(request));
    } catch (const std::exception& error) {
      std::cerr << "rallyweb: " << error.what() << '\n';
      response = server.router_.Error(500, path);
    }
    return Queue(connection, std::move(response));
  }

  static void Completed(void* cls, MHD_Connection* connection, void** context,
                        MHD_RequestTerminationCode) {
    HttpServer& server = *static_cast<HttpServer*>(cls);
    delete static_cast<Arriving*>(*context);
    *context = nullptr;
    server.deadlines_.RequestDone(connection, ConnectionDeadlines::Clock::now());
    {
      const std::lock_guard lock(server.mutex_);
      --server.inFlight_;
    }
    server.drained_.notify_all();
  }

  static void Connection(void* cls, MHD_Connection* connection, void**,
                         MHD_ConnectionNotificationCode code) {
    ConnectionDeadlines& deadlines = static_cast<HttpServer*>(cls)->deadlines_;
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      const MHD_ConnectionInfo* info =
          MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
      if (info) deadlines.Opened(connection, info->connect_fd, ConnectionDeadlines::Clock::now());
    } else {
      deadlines.Closed(connection);
    }
  }
};

HttpServer::HttpServer(const Router& router, const ServerOptions& options)
    : router_(router), options_(options), deadlines_(options.Limits.RequestDeadline) {
  const ServerLimits& limits = options_.Limits;
  unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC;
  if (options_.Listen.IsIpv6) flags |= MHD_USE_IPv6;
  // Behind a proxy every connection comes from the proxy's address.
  const unsigned perAddress = options_.BehindProxy ? 0 : limits.MaxConnectionsPerAddress;
  daemon_ = MHD_start_daemon(
      flags, 0, nullptr, nullptr, &ServerCallbacks::Answer, this, MHD_OPTION_SOCK_ADDR,
      reinterpret_cast<const sockaddr*>(&options_.Listen.Address), MHD_OPTION_URI_LOG_CALLBACK,
      &ServerCallbacks::UriLogged, this, MHD_OPTION_NOTIFY_COMPLETED, &ServerCallbacks::Completed,
      this, MHD_OPTION_NOTIFY_CONNECTION, &ServerCallbacks::Connection, this,
      MHD_OPTION_THREAD_POOL_SIZE, limits.Threads, MHD_OPTION_CONNECTION_TIMEOUT,
      limits.IdleTimeoutSeconds, MHD_OPTION_CONNECTION_LIMIT, limits.MaxConnections,
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, perAddress, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
      ConnectionMemory(limits), MHD_OPTION_END);
  if (!daemon_)
    throw ServerError(
        "nelze naslouchat na " +
        AddressText(reinterpret_cast<const sockaddr*>(&options_.Listen.Address), true) +
        " (adresa je obsazená nebo nepatří tomuto počítači).");
  sockaddr_storage bound = options_.Listen.Address;
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  if (info) {
    const auto port = htons(info->port);
    if (bound.ss_family == AF_INET6)
      reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port = port;
    else
      reinterpret_cast<sockaddr_in*>(&bound)->sin_port = port;
  }
  address_ = AddressText(reinterpret_cast<const sockaddr*>(&bound), true);
  watcher_ = std::thread([this] { WatchDeadlines(); });
}

void HttpServer::WatchDeadlines() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    stop_.wait_for(lock, std::chrono::milliseconds(250));
    lock.unlock();
    deadlines_.CutOverdue(ConnectionDeadlines::Clock::now(),
                          [](int socket) { shutdown(socket, SHUT_RDWR); });
    lock.lock();
  }
}

void HttpServer::Stop() {
  if (!daemon_) return;
  const MHD_socket listening = MHD_quiesce_daemon(daemon_);
  if (listening != MHD_INVALID_SOCKET) close(listening);
  {
    std::unique_lock lock(mutex_);
    drained_.wait_for(lock, std::chrono::seconds(5), [this] { return inFlight_ == 0; });
    stopping_ = true;
  }
  stop_.notify_all();
  watcher_.join();
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
}

HttpServer::~HttpServer() {
  Stop();
}

}  // namespace rally::web
