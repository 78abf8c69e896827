// Writing a whole file so that its old contents are never lost.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

namespace rally {

// Writes the bytes whole or not at all: they go to a temporary file in the
// same folder, are flushed to disk and renamed over the name, so a reader
// sees the old file or the new one and never a part. An existing file keeps
// its permissions (and its owner where we may); a new one gets 0666 less
// the umask. A symbolic link is followed and stays a link.
//
// Where a rename cannot be used the file is written in place: a file that is
// not a regular file (a device, a pipe), and a writable file in a folder that
// takes no new files; the room is reserved first there, so a full disk or a
// size limit fails before a single old byte is overwritten.
//
// A write-protected file is refused (EACCES) even where its folder would let
// a rename replace it, and a folder (EISDIR). Returns 0, or the errno of the
// failure; then the old file is byte-identical and no temporary file is left.
// SIGXFSZ must be ignored by the caller for a size limit to give EFBIG.
//
// ToDisk waits until the file is on the disk, so even a power cut leaves the
// old file or the new one; ToSystem skips that wait, for a file that is made
// again from its source in a moment (a list), where the wait would cost more
// than the work.
enum class WriteDurability { ToDisk, ToSystem };
int WriteFileAtomically(const std::string& fileName, std::string_view bytes,
                        WriteDurability durability = WriteDurability::ToDisk);

// Bytes made as they are written, for a file not worth holding whole in
// memory first: the size is told first, then the bytes go to the file in
// pieces, once.
class FileContents {
 public:
  virtual ~FileContents() = default;
  virtual std::size_t Size() const = 0;
  // Writes exactly Size() bytes to `fd`; returns 0 or the errno of the
  // failed write (WriteAll's).
  virtual int WriteTo(int fd) = 0;
};
int WriteFileAtomically(const std::string& fileName, FileContents& contents,
                        WriteDurability durability = WriteDurability::ToDisk);

// The file a write to a name replaces, symbolic links followed, found apart
// from the write so that a caller can look at it first (one of its inputs
// must not be replaced) without a second look of its own.
struct WriteTarget {
  std::string Name;                // where the bytes go
  std::optional<struct stat> Old;  // the file there, if any
  int Error = 0;                   // errno when the name leads nowhere usable
};
WriteTarget FindWriteTarget(const std::string& fileName);

// As above, to a target just found.
int WriteFileAtomically(const WriteTarget& target, std::string_view bytes,
                        WriteDurability durability = WriteDurability::ToDisk);
int WriteFileAtomically(const WriteTarget& target, FileContents& contents,
                        WriteDurability durability = WriteDurability::ToDisk);

// A file made anew: the bytes go to a new file of whoever runs the program,
// with 0666 less the umask, renamed over the name, so that whatever entry
// stands there (a file, a symbolic link: the link itself, never its target)
// is replaced whole or not at all. `written`, if given, gets the new file's
// status. Returns 0 or the errno of the failure.
int ReplaceWithNewFile(const std::string& fileName, std::string_view bytes,
                       WriteDurability durability, struct stat* written = nullptr);

}  // namespace rally
