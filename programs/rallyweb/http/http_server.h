// The HTTP server on libmicrohttpd: reads each request whole within the
// limits below, hands it to the router and sends the answer with the
// headers every response carries. Runs on its own threads from the
// constructor until Stop or the destructor.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "programs/rallyweb/http/connection_deadlines.h"
#include "programs/rallyweb/http/listen_address.h"
#include "programs/rallyweb/http/router.h"

struct MHD_Daemon;

namespace rally::web {

struct ServerLimits {
  std::size_t MaxBody = 64 * 1024;  // 413 beyond
  // The same for a body its upload route's gate admits, which may take
  // beyond the deadline the time it needs at this rate.
  std::size_t MaxUpload = 8 * 1024 * 1024;
  std::size_t UploadBytesPerSecond = 32 * 1024;
  std::size_t MaxUrl = 8 * 1024;             // 414 beyond
  std::size_t MaxHeaders = 16 * 1024;        // 431 beyond
  unsigned IdleTimeoutSeconds = 10;          // a connection that sends nothing
  std::chrono::seconds RequestDeadline{30};  // a request sent too slowly
  unsigned MaxConnections = 512;
  unsigned MaxConnectionsPerAddress = 100;  // not behind a proxy
  unsigned Threads = 8;
};

struct ServerOptions {
  ListenAddress Listen;
  bool BehindProxy = false;  // the client address from X-Forwarded-For
  ServerLimits Limits;
};

class ServerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HttpServer {
 public:
  // Starts listening; throws ServerError with a Czech message on failure.
  HttpServer(const Router& router, const ServerOptions& options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // The address listened on, with the port the system chose for port 0.
  const std::string& Address() const { return address_; }

  // Takes no new connections, lets the requests in flight finish, those
  // still being sent included (5 seconds at most), then closes every
  // connection.
  void Stop();

 private:
  friend struct ServerCallbacks;

  void WatchDeadlines();

  const Router& router_;
  ServerOptions options_;
  std::string address_;
  ConnectionDeadlines deadlines_;

  std::mutex mutex_;
  std::condition_variable drained_;  // a request finished
  std::condition_variable stop_;
  std::size_t inFlight_ = 0;
  bool stopping_ = false;

  MHD_Daemon* daemon_ = nullptr;
  std::thread watcher_;
};

}  // namespace rally::web
