#include "common/map_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "common/runtime_error.h"
#include "common/unique_fd.h"

namespace rally {

namespace {

constexpr std::uint16_t kModule = 0x0001;
constexpr RuntimeErrorPlace kPlaceRead{kModule, 0x0010};

MapLoadResult OpenFailure(int errnum, const std::string& fileName) {
  MapLoadResult result;
  result.Status = MapLoadStatus::OpenFailed;
  result.Errno = errnum;
  result.ErrorCode = OpenErrorCode(errnum, fileName);
  return result;
}

// The OS takes a name only up to a NUL byte; a name holding one must not open
// the file named by its first part.
bool NameHasNul(const std::string& fileName) {
  return fileName.find('\0') != std::string::npos;
}

// Reads the rest of a file of unknown size (a pipe, a device), at most
// `limit` bytes; more than that only sets `overflow`.
std::vector<unsigned char> ReadStream(int fd, std::size_t limit, bool& overflow) {
  std::vector<unsigned char> bytes;
  unsigned char chunk[65536];
  overflow = false;
  for (;;) {
    const long n = ReadFully(fd, chunk, sizeof chunk);
    if (n < 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      overflow = true;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (static_cast<std::size_t>(n) < sizeof chunk) break;
  }
  return bytes;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save replaces: symbolic links are followed to their target, so
// the link stays and the file it points to gets the new map.
int ResolveSaveTarget(const std::string& fileName, std::string& target) {
  target = fileName;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer - 1);
    if (n < 0) return errno;
    std::string link(buffer, static_cast<std::size_t>(n));
    target = (link.front() == '/') ? link : DirectoryOf(target) + "/" + link;
  }
  return ELOOP;
}

int WriteInPlace(const std::string& target, const std::vector<unsigned char>& bytes) {
  UniqueFd fd(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (!fd.Valid()) return errno;
  if (const int err = WriteAll(fd.Get(), bytes.data(), bytes.size())) return err;
  return fd.Close();
}

// A regular file that cannot be replaced: the room is reserved first, so a
// full disk or a size limit fails before a single old byte is overwritten.
int RewriteRegularInPlace(const std::string& target, const struct stat& old,
                          const std::vector<unsigned char>& bytes) {
  UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (!fd.Valid()) return errno;
  const auto size = static_cast<off_t>(bytes.size());
  if (size > 0) {
    if (const int err = ::posix_fallocate(fd.Get(), 0, size)) {
      if (::ftruncate(fd.Get(), old.st_size) != 0) { /* the size it had is all we can give back */
      }
      return err;
    }
  }
  if (const int err = WriteAll(fd.Get(), bytes.data(), bytes.size())) return err;
  if (::ftruncate(fd.Get(), size) != 0 || ::fsync(fd.Get()) != 0) return errno;
  return fd.Close();
}

int WriteReplacing(const std::string& target, const struct stat* old,
                   const std::vector<unsigned char>& bytes) {
  const std::string dir = DirectoryOf(target);
  const auto slash = target.rfind('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = dir + "/." + base + ".XXXXXX";
  UniqueFd fd(::mkstemp(temp.data()));
  if (!fd.Valid()) return errno;
  int err = 0;
  if (old != nullptr) {
    // Keep the old file's permissions (and its owner where we may).
    if (::fchmod(fd.Get(), old->st_mode & 07777) != 0) err = errno;
    if (::fchown(fd.Get(), old->st_uid, old->st_gid) != 0) { /* not ours to give away */
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd.Get(), 0666 & ~mask) != 0) err = errno;
  }
  if (err == 0) err = WriteAll(fd.Get(), bytes.data(), bytes.size());
  if (err == 0 && ::fsync(fd.Get()) != 0) err = errno;
  if (const int closeErr = fd.Close(); err == 0) err = closeErr;
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return err;
  }
  UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.Valid()) ::fsync(dirFd.Get());
  return 0;
}

}  // namespace

MapLoadResult LoadMapFile(const std::string& fileName, std::size_t capacity, MapOpenMode mode,
                          std::size_t maxStations) {
  if (NameHasNul(fileName)) return OpenFailure(ENOENT, fileName);
  const int flags = (mode == MapOpenMode::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  UniqueFd fd(::open(fileName.c_str(), flags));
  if (!fd.Valid()) return OpenFailure(errno, fileName);
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0) return OpenFailure(errno, fileName);
  if (S_ISDIR(st.st_mode)) return OpenFailure(EISDIR, fileName);

  MapLoadResult result;
  const std::size_t byteLimit = (maxStations + 1) * kStationRecordSize - 1;
  std::vector<unsigned char> bytes;
  if (S_ISREG(st.st_mode)) {
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size / kStationRecordSize > maxStations) {
      result.Status = MapLoadStatus::TooManyStations;
      result.RecordCount = size / kStationRecordSize;
      return result;
    }
    bytes.resize(size);
    const long n = ReadFully(fd.Get(), bytes.data(), size);
    if (n < 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);
    bytes.resize(static_cast<std::size_t>(n));
  } else {
    bool overflow = false;
    bytes = ReadStream(fd.Get(), byteLimit, overflow);
    if (overflow) {
      result.Status = MapLoadStatus::TooManyStations;
      result.RecordCount = maxStations + 1;
      return result;
    }
  }
  if (fd.Close() != 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);

  const std::size_t count = bytes.size() / kStationRecordSize;
  result.RecordCount = count;
  result.Table.StationCount = count;
  result.Table.Records.resize(std::max(capacity, count) + 1);
  for (std::size_t k = 1; k <= count; ++k) {
    StationRecordBytes record;
    std::memcpy(record.data(), bytes.data() + (k - 1) * kStationRecordSize, kStationRecordSize);
    result.Table.Records[k] = DecodeStationRecord(record);
  }
  return result;
}

std::vector<unsigned char> EncodeMap(const StationTable& table, std::size_t count) {
  std::vector<unsigned char> bytes;
  bytes.reserve(count * kStationRecordSize);
  for (std::size_t k = 1; k <= count; ++k) {
    const StationRecordBytes record = EncodeStationRecord(table.Records.at(k));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

int SaveMapFile(const std::string& fileName, const StationTable& table, std::size_t count) {
  if (NameHasNul(fileName)) return ENOENT;
  const std::vector<unsigned char> bytes = EncodeMap(table, count);
  std::string target;
  if (const int err = ResolveSaveTarget(fileName, target)) return err;
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) return errno;
    return WriteReplacing(target, nullptr, bytes);
  }
  if (!S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    return WriteInPlace(target, bytes);
  }
  // The rename would replace a write-protected map as long as its folder is
  // writable; refuse as opening it for writing would.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  // A folder that takes no new files still lets a writable map be rewritten.
  if (::faccessat(AT_FDCWD, DirectoryOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return RewriteRegularInPlace(target, st, bytes);
  return WriteReplacing(target, &st, bytes);
}

int CreateEmptyMapFile(const std::string& fileName) {
  if (NameHasNul(fileName)) return ENOENT;
  UniqueFd fd(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!fd.Valid()) return errno;
  return fd.Close();
}

bool FileExists(const std::string& fileName) {
  if (NameHasNul(fileName)) return false;
  UniqueFd fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return false;
  struct stat st;
  return ::fstat(fd.Get(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace rally
