// Where the server listens: "HOST:PORT", an IPv4 address or an IPv6 one in
// brackets ("[::1]:8080"); port 0 lets the system choose.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <string>
#include <string_view>

namespace rally::web {

struct ListenAddress {
  sockaddr_storage Address{};
  socklen_t Length = 0;
  bool IsIpv6 = false;
};

// Nothing for a text that is no numeric address with a port.
std::optional<ListenAddress> ParseListenAddress(std::string_view text);

// "127.0.0.1:8080" or "[::1]:8080" for an address and a port.
std::string AddressText(const sockaddr* address, bool withPort);

}  // namespace rally::web
