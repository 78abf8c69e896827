// A minimal HTTP/1.1 client for the tests of the real server on 127.0.0.1:
// raw bytes out, the answer read until the server closes or the body ends.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace rally::web::testing {

struct HttpAnswer {
  int Status = 0;                              // 0 when the connection broke before an answer
  std::map<std::string, std::string> Headers;  // names in lower case
  std::string Body;
};

// A connected socket, closed on destruction.
class TestConnection {
 public:
  // From `source` (an address of the loopback range, 127.0.0.N) when given,
  // so that clients can have addresses of their own.
  TestConnection(const std::string& host, int port, const std::string& source = "");
  ~TestConnection();
  TestConnection(const TestConnection&) = delete;
  TestConnection& operator=(const TestConnection&) = delete;

  bool Send(std::string_view bytes);
  // Reads one answer (Connection: close or Content-Length).
  HttpAnswer Read(std::chrono::milliseconds within = std::chrono::seconds(10));
  // Whether the server has closed the connection (read gives 0 or an error).
  bool ClosedByServer(std::chrono::milliseconds within);

 private:
  int socket_ = -1;
  std::string pending_;
};

// "127.0.0.1:PORT" -> PORT.
int PortOf(const std::string& address);

// One request on a connection of its own; the answer awaited `within`.
HttpAnswer Fetch(int port, const std::string& method, const std::string& target,
                 const std::string& body = "", const std::string& extraHeaders = "",
                 const std::string& source = "",
                 std::chrono::milliseconds within = std::chrono::seconds(10));

}  // namespace rally::web::testing
