#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "common/interrupt_cleanup.h"
#include "common/process_umask.h"
#include "common/unique_fd.h"

namespace rally {

namespace {

// Room for ".", the name and ".XXXXXX" within one file name.
constexpr std::size_t kTempBaseMax = NAME_MAX - 8;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Bytes already whole in memory.
class HeldBytes final : public FileContents {
 public:
  explicit HeldBytes(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Size() const override { return bytes_.size(); }
  int WriteTo(int fd) override { return WriteAll(fd, bytes_.data(), bytes_.size()); }

 private:
  std::string_view bytes_;
};

int WriteInPlace(const std::string& target, FileContents& contents) {
  UniqueFd fd(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (!fd.Valid()) return errno;
  if (const int err = contents.WriteTo(fd.Get())) return err;
  return fd.Close();
}

// A regular file that cannot be replaced: the room is reserved first, so a
// full disk or a size limit fails before a single old byte is overwritten.
int RewriteRegularInPlace(const std::string& target, const struct stat& old, FileContents& contents,
                          WriteDurability durability) {
  UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (!fd.Valid()) return errno;
  const auto size = static_cast<off_t>(contents.Size());
  if (size > 0) {
    if (const int err = ::posix_fallocate(fd.Get(), 0, size)) {
      if (::ftruncate(fd.Get(), old.st_size) != 0) { /* the size it had is all we can give back */
      }
      return err;
    }
  }
  if (const int err = contents.WriteTo(fd.Get())) return err;
  if (::ftruncate(fd.Get(), size) != 0) return errno;
  if (durability == WriteDurability::ToDisk && ::fsync(fd.Get()) != 0) return errno;
  return fd.Close();
}

int WriteReplacing(const std::string& target, const struct stat* old, FileContents& contents,
                   WriteDurability durability, struct stat* written = nullptr) {
  const std::string dir = DirectoryOf(target);
  const auto slash = target.rfind('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = dir + "/." + base.substr(0, kTempBaseMax) + ".XXXXXX";
  UniqueFd fd(CreateMarkedTemporaryFile(temp.data()));
  if (!fd.Valid()) {
    // A folder that takes no new files still lets a writable file be
    // rewritten; trying is one look at the folder fewer than asking first.
    if (old != nullptr && (errno == EACCES || errno == EPERM))
      return RewriteRegularInPlace(target, *old, contents, durability);
    return errno;
  }
  int err = 0;
  if (old != nullptr) {
    // Keep the old file's permissions (and its owner where we may).
    if (::fchmod(fd.Get(), old->st_mode & 07777) != 0) err = errno;
    if (::fchown(fd.Get(), old->st_uid, old->st_gid) != 0) { /* not ours to give away */
    }
  } else {
    if (::fchmod(fd.Get(), 0666 & ~ProcessUmask()) != 0) err = errno;
  }
  if (err == 0) err = contents.WriteTo(fd.Get());
  const bool toDisk = durability == WriteDurability::ToDisk;
  if (err == 0 && toDisk && ::fsync(fd.Get()) != 0) err = errno;
  if (err == 0 && written != nullptr && ::fstat(fd.Get(), written) != 0) err = errno;
  if (const int closeErr = fd.Close(); err == 0) err = closeErr;
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) ::unlink(temp.c_str());
  UnmarkTemporaryFile();
  if (err != 0) return err;
  if (!toDisk) return 0;
  UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.Valid()) ::fsync(dirFd.Get());
  return 0;
}

}  // namespace

WriteTarget FindWriteTarget(const std::string& fileName) {
  WriteTarget target;
  // The OS takes a name only up to a NUL byte; a name holding one must not
  // write the file named by its first part.
  if (fileName.find('\0') != std::string::npos) {
    target.Error = ENOENT;
    return target;
  }
  // Symbolic links are followed to their target, so the link stays and the
  // file it points to gets the new bytes.
  target.Name = fileName;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (::lstat(target.Name.c_str(), &st) != 0) {
      if (errno != ENOENT) target.Error = errno;
      return target;
    }
    if (!S_ISLNK(st.st_mode)) {
      target.Old = st;
      return target;
    }
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(target.Name.c_str(), buffer, sizeof buffer - 1);
    if (n < 0) {
      target.Error = errno;
      return target;
    }
    std::string link(buffer, static_cast<std::size_t>(n));
    target.Name = (link.front() == '/') ? link : DirectoryOf(target.Name) + "/" + link;
  }
  target.Error = ELOOP;
  return target;
}

int WriteFileAtomically(const WriteTarget& target, FileContents& contents,
                        WriteDurability durability) {
  if (target.Error != 0) return target.Error;
  if (!target.Old) return WriteReplacing(target.Name, nullptr, contents, durability);
  const struct stat& old = *target.Old;
  if (!S_ISREG(old.st_mode)) {
    if (S_ISDIR(old.st_mode)) return EISDIR;
    return WriteInPlace(target.Name, contents);
  }
  // The rename would replace a write-protected file as long as its folder is
  // writable; refuse as opening it for writing would.
  if (::faccessat(AT_FDCWD, target.Name.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return WriteReplacing(target.Name, &old, contents, durability);
}

int WriteFileAtomically(const WriteTarget& target, std::string_view bytes,
                        WriteDurability durability) {
  HeldBytes contents(bytes);
  return WriteFileAtomically(target, contents, durability);
}

int WriteFileAtomically(const std::string& fileName, FileContents& contents,
                        WriteDurability durability) {
  return WriteFileAtomically(FindWriteTarget(fileName), contents, durability);
}

int WriteFileAtomically(const std::string& fileName, std::string_view bytes,
                        WriteDurability durability) {
  return WriteFileAtomically(FindWriteTarget(fileName), bytes, durability);
}

int ReplaceWithNewFile(const std::string& fileName, std::string_view bytes,
                       WriteDurability durability, struct stat* written) {
  if (fileName.find('\0') != std::string::npos) return ENOENT;
  HeldBytes contents(bytes);
  return WriteReplacing(fileName, nullptr, contents, durability, written);
}

}  // namespace rally
