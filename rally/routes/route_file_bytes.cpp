#include "rally/routes/route_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "common/special_file.h"
#include "common/unique_fd.h"

namespace rally::routes {

namespace {

// A folder is read and fails as the system says (EISDIR).
std::optional<RouteFileBytes::Kind> SpecialKind(mode_t mode) {
  switch (SpecialFileOf(mode)) {
    case SpecialFile::Pipe:
      return RouteFileBytes::Kind::Fifo;
    case SpecialFile::Device:
      return RouteFileBytes::Kind::Device;
    case SpecialFile::Socket:
      return RouteFileBytes::Kind::Socket;
    case SpecialFile::None:
      break;
  }
  return std::nullopt;
}

RouteFileBytes Failure(int error) {
  return {RouteFileBytes::Kind::Failed, error, {}};
}

}  // namespace

RouteFileBytes ReadRouteFileBytes(const std::string& fileName, std::size_t limit) {
  // Looked at before it is opened, since opening a device may act on it;
  // and opened without waiting, should a FIFO take the file's place between.
  struct stat status {};
  if (::stat(fileName.c_str(), &status) != 0) return Failure(errno);
  if (const auto special = SpecialKind(status.st_mode)) return {*special, 0, {}};
  const UniqueFd fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.Valid()) return Failure(errno);
  if (::fstat(fd.Get(), &status) != 0) return Failure(errno);
  if (const auto special = SpecialKind(status.st_mode)) return {*special, 0, {}};
  if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) > limit)
    return {RouteFileBytes::Kind::TooLarge, 0, {}};

  // The file may grow while it is read: the limit holds for what is read.
  RouteFileBytes read;
  read.Bytes.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[65536];
  for (;;) {
    const long count = ReadFully(fd.Get(), chunk, sizeof chunk);
    if (count < 0) return Failure(errno);
    if (read.Bytes.size() + static_cast<std::size_t>(count) > limit)
      return {RouteFileBytes::Kind::TooLarge, 0, {}};
    read.Bytes.append(chunk, static_cast<std::size_t>(count));
    if (static_cast<std::size_t>(count) < sizeof chunk) return read;
  }
}

}  // namespace rally::routes
