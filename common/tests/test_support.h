// Helpers for tests that touch the file system or run code in a child.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rally::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes. Readable by everyone, so that a child running
// as an unprivileged user can reach the files in it.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& Path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

void WriteFileBytes(const std::string& path, std::string_view bytes);
std::string ReadFileBytes(const std::string& path);
bool PathExists(const std::string& path);

// Runs `body` in a forked child and returns its exit status (or 128 + the
// signal that ended it). The child never returns into the test.
int RunInChild(const std::function<int()>& body);

// Whether the process runs as root, for whom write protection means nothing.
bool RunningAsRoot();

// In a child: as root, becomes the unprivileged user "nobody"; otherwise
// stays who it is. Returns false if the switch failed.
bool DropPrivileges();

// Runs `program` in `dir` with `input` on its standard input; gives its exit
// status and what it wrote to standard output and standard error. With
// `stdoutPath` set, standard output goes there instead (say, /dev/full).
struct CommandResult {
  int ExitStatus = -1;
  std::string Out;
  std::string Err;
};
CommandResult RunProgram(const std::string& program, const std::string& dir, std::string_view input,
                         const std::string& stdoutPath = "");

}  // namespace rally::testing
