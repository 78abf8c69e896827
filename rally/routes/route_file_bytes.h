// A route file's bytes, read only when it is a plain file of a size a route
// can have: a FIFO would wait for a writer for ever, and a device such as
// /dev/zero never ends.
#pragma once

#include <cstddef>
#include <string>

namespace rally::routes {

// Far more than any route (250 legs of 20-character names take 6 KiB).
inline constexpr std::size_t kRouteFileLimit = std::size_t{1} << 20;

struct RouteFileBytes {
  enum class Kind { Read, Failed, Fifo, Device, Socket, TooLarge };
  Kind Result = Kind::Read;
  int Error = 0;  // errno, when Failed
  std::string Bytes;
};

// Reads the file whole when it is a plain file of at most `limit` bytes.
RouteFileBytes ReadRouteFileBytes(const std::string& fileName, std::size_t limit);

}  // namespace rally::routes
