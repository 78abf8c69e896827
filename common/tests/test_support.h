// Helpers for tests that touch the file system or run code in a child.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rally/map/map_file.h"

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

  // The folder, and a name in it.
  const std::string& Path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Writes a file of exactly these bytes in the folder and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

 private:
  std::string path_;
};

// The processor time this thread has used so far: what a check of a
// computation's cost measures, since a busy machine swells the time on the
// clock but not this.
std::chrono::nanoseconds ThreadCpuTime();

void WriteFileBytes(const std::string& path, std::string_view bytes);
std::string ReadFileBytes(const std::string& path);
bool PathExists(const std::string& path);

// The names in a folder, sorted: what a failed write may have left there.
std::vector<std::string> FolderEntries(const std::string& dir);

// In a child: mounts a tmpfs of `bytes` over `dir` in a mount namespace of
// the child's own, a small disk to fill. False where the system does not
// allow it (no root, no namespaces); the caller then says it is skipped.
bool MountSmallDisk(const std::string& dir, std::size_t bytes);

// Runs `body` in a forked child and returns its exit status (or 128 + the
// signal that ended it). The child never returns into the test.
int RunInChild(const std::function<int()>& body);

// Whether the process runs as root, for whom write protection means nothing.
bool RunningAsRoot();

// In a child: as root, becomes the unprivileged user "nobody"; otherwise
// stays who it is. Returns false if the switch failed.
bool DropPrivileges();

// Runs `program` in `dir` with `input` on its standard input; gives its exit
// status and what it wrote to standard output and standard error.
struct CommandResult {
  int ExitStatus = -1;
  std::string Out;
  std::string Err;
};
struct RunOptions {
  std::string StdoutPath{};   // standard output goes here instead (say, /dev/full)
  bool Unprivileged = false;  // as root, run as the user "nobody"
  std::string StdinPath{};    // standard input comes from here instead of `input`
};
// The arguments reach the program each as it stands.
CommandResult RunProgram(const std::string& program, const std::string& dir, std::string_view input,
                         const RunOptions& options = {}, const std::vector<std::string>& args = {});

// A station for a test map: its name (Kamenický bytes) and some links.
// The direction is a Direction, or its number 1 to 8 (north first,
// clockwise) as the tables of the tests write it.
struct TestLink {
  TestLink(rally::Direction direction, std::uint16_t neighbour, std::uint8_t distanceKm)
      : Direction(direction), Neighbour(neighbour), DistanceKm(distanceKm) {}
  TestLink(std::size_t number, std::uint16_t neighbour, std::uint8_t distanceKm)
      : TestLink(kDirections.at(number - 1), neighbour, distanceKm) {}

  rally::Direction Direction;
  std::uint16_t Neighbour;
  std::uint8_t DistanceKm;
};
StationRecord MakeStation(std::string_view name, std::initializer_list<TestLink> links = {});

// A table of stations 1..N in the given order, and its file bytes.
StationTable MakeTable(const std::vector<StationRecord>& stations);
std::string MapFileBytes(const StationTable& table);

}  // namespace rally::testing
