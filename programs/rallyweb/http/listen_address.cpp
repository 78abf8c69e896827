/*
 * Converts between the text of a listening address and the socket structure. Parsing accepts
 * numeric addresses only and looks no name up, so "localhost:8080" gives nothing.
 */
#include "programs/rallyweb/http/listen_address.h"

#include <arpa/inet.h>

#include <array>
#include <cstring>

namespace rally::web {

std::optional<ListenAddress> ParseListenAddress(std::string_view text) {
  // The last colon, because an IPv6 address has its own: "[::1]:8080" splits into "[::1]" and
  // "8080".
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string host(text.substr(0, colon));
  const std::string_view portText = text.substr(colon + 1);
  // Digits only, as stoul would also take a sign or leading blanks; five at most, so that it
  // cannot throw for overflow. "99999" passes here and fails the range check below.
  if (portText.empty() || portText.size() > 5 ||
      portText.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const unsigned long port = std::stoul(std::string(portText));
  if (port > 65535) return std::nullopt;

  ListenAddress listen;
  // Without brackets the host is read as IPv4, so "::1:8080" is refused.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET6, host.c_str(), &address.sin6_addr) != 1) return std::nullopt;
    // The storage type is large enough for either family; Length tells how much of it is used.
    std::memcpy(&listen.Address, &address, sizeof address);
    listen.Length = sizeof address;
    listen.IsIpv6 = true;
    return listen;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return std::nullopt;
  std::memcpy(&listen.Address, &address, sizeof address);
  listen.Length = sizeof address;
  return listen;
}

std::string AddressText(const sockaddr* address, bool withPort) {
  // Sized for the longest IPv6 text with its closing null, which leaves room for IPv4 too.
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    inet_ntop(AF_INET6, &v6->sin6_addr, text.data(), text.size());
    if (!withPort) return text.data();
    // Appended piece by piece: GCC 12 warns wrongly of "[" + string.
    std::string bracketed(1, '[');
    bracketed.append(text.data()).append("]:").append(std::to_string(ntohs(v6->sin6_port)));
    return bracketed;
  }
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    inet_ntop(AF_INET, &v4->sin_addr, text.data(), text.size());
    if (!withPort) return text.data();
    return std::string(text.data()) + ":" + std::to_string(ntohs(v4->sin_port));
  }
  // A family other than these two has no text form here.
  return "?";
}

}  // namespace rally::web
