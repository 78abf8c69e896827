/*
 * Talks HTTP to the server under test over plain sockets. Fetch opens a connection, sends one
 * request and reads its answer; tests that need to send in pieces use TestConnection directly.
 * Received bytes gather in pending_, from which Read takes one answer and leaves the rest for the
 * next call. Failures are not thrown here but show as a false result or an answer with status 0.
 */
#include "http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace rally::web::testing {

TestConnection::TestConnection(const std::string& host, int port, const std::string& source) {
  socket_ = socket(AF_INET, SOCK_STREAM, 0);
  // Binding must come before connecting to have an effect. The port stays 0, so the system picks
  // one.
  if (!source.empty()) {
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    bind(socket_, reinterpret_cast<sockaddr*>(&from), sizeof from);
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  // A failed connection leaves the socket at -1; Send then returns false, and Fetch turns that
  // into status 0.
  if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(socket_);
    socket_ = -1;
  }
}

TestConnection::~TestConnection() {
  if (socket_ >= 0) close(socket_);
}

bool TestConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // The kernel may take just a part, hence the loop. Without MSG_NOSIGNAL, writing to a
    // connection the server has closed would raise SIGPIPE and end the test program.
    const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

namespace {

// Reads what arrives within the time left; false at the end of the stream.
bool ReadSome(int socket, std::string& into, std::chrono::steady_clock::time_point until) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      until - std::chrono::steady_clock::now());
  // A negative timeout would make poll wait without limit. Running out of time gives false, the
  // same as a closed stream.
  if (left.count() <= 0) return false;
  pollfd ready{socket, POLLIN, 0};
  if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
  char buffer[16384];
  const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
  if (got <= 0) return false;
  into.append(buffer, static_cast<std::size_t>(got));
  return true;
}

}  // namespace

HttpAnswer TestConnection::Read(std::chrono::milliseconds within) {
  HttpAnswer answer;
  const auto until = std::chrono::steady_clock::now() + within;
  std::size_t headEnd;
  while ((headEnd = pending_.find("\r\n\r\n")) == std::string::npos)
    if (!ReadSome(socket_, pending_, until)) return answer;
  const std::string head = pending_.substr(0, headEnd);
  pending_.erase(0, headEnd + 4);
  // The code stands after "HTTP/1.1 ", which is 9 characters: "HTTP/1.1 201 Created" gives 201.
  answer.Status = std::stoi(head.substr(9, 3));
  std::size_t lineStart = head.find("\r\n");
  // lineStart points at the line break before a header, so the status line is skipped. The last
  // header has no break after it: next is then npos, and substr stops at the end of the head.
  while (lineStart != std::string::npos) {
    const std::size_t next = head.find("\r\n", lineStart + 2);
    const std::string line = head.substr(lineStart + 2, next - lineStart - 2);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      const std::size_t value = line.find_first_not_of(' ', colon + 1);
      answer.Headers[name] = value == std::string::npos ? "" : line.substr(value);
    }
    lineStart = next;
  }
  const auto length = answer.Headers.find("content-length");
  if (length != answer.Headers.end()) {
    const std::size_t size = std::stoul(length->second);
    // If the stream ends or time runs out first, the body is returned shorter than announced, with
    // the status still set.
    while (pending_.size() < size)
      if (!ReadSome(socket_, pending_, until)) break;
    answer.Body = pending_.substr(0, size);
    pending_.erase(0, answer.Body.size());
  } else {
    // With no length given, the body ends when the server closes the connection, or when the time
    // is up.
    while (ReadSome(socket_, pending_, until)) {
    }
    answer.Body = std::move(pending_);
    pending_.clear();
  }
  return answer;
}

bool TestConnection::ClosedByServer(std::chrono::milliseconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  std::string ignored;
  // Bytes that still arrive are thrown away, as they do not tell whether the connection is closed.
  // Silence until the deadline means it is still open.
  while (std::chrono::steady_clock::now() < until) {
    pollfd ready{socket_, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    // The time can run out between the loop's check and this one; at least 1 ms keeps the timeout
    // from going negative, which would wait forever.
    if (poll(&ready, 1, static_cast<int>(std::max<long>(left.count(), 1))) <= 0) return false;
    char buffer[4096];
    if (recv(socket_, buffer, sizeof buffer, 0) <= 0) return true;
  }
  return false;
}

int PortOf(const std::string& address) {
  return std::stoi(address.substr(address.rfind(':') + 1));
}

HttpAnswer Fetch(int port, const std::string& method, const std::string& target,
                 const std::string& body, const std::string& extraHeaders,
                 const std::string& source, std::chrono::milliseconds within) {
  TestConnection connection("127.0.0.1", port, source);
  // Each line in extraHeaders must bring its own line end, as the next header or the blank line
  // follows directly.
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                        "Connection: close\r\n" + extraHeaders;
  // A POST or PUT with an empty body still states a length of 0, so the server knows that nothing
  // more is coming.
  if (!body.empty() || method == "POST" || method == "PUT")
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  request += "\r\n" + body;
  if (!connection.Send(request)) return {};
  return connection.Read(within);
}

}  // namespace rally::web::testing
