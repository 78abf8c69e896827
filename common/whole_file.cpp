#include "common/whole_file.h"

#include <fcntl.h>

#include <cerrno>

#include "common/unique_fd.h"

namespace rally {

int ReadWholeFile(const std::string& name, std::string& bytes) {
  UniqueFd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return errno;
  // A folder opens, and its read fails with EISDIR.
  char chunk[65536];
  for (;;) {
    const long n = ReadFully(fd.Get(), chunk, sizeof chunk);
    if (n < 0) return errno;
    bytes.append(chunk, static_cast<std::size_t>(n));
    if (static_cast<std::size_t>(n) < sizeof chunk) return 0;
  }
}

}  // namespace rally
