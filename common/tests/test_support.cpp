#include "common/tests/test_support.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace rally::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rally-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern must be writable and holds the real path
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // mkdtemp creates the folder with mode 0700; without the wider mode set next, another user could
  // not enter it.
  path_ = pattern;
  ::chmod(path_.c_str(), 0755);
}

TempDir::~TempDir() {
  // The overloads taking an error code do not report failures by throwing, which would end the
  // process from a destructor.
  std::error_code ignored;
  // A test may have taken write permission away; give it back to clean up.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  const std::string path = File(name);
  WriteFileBytes(path, bytes);
  return path;
}

std::string TempDir::Read(std::string_view name) const {
  return ReadFileBytes(File(name));
}

std::chrono::nanoseconds ThreadCpuTime() {
  timespec used{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A full disk may show only when the buffer is written out, and the stream's destructor would
  // swallow that error.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // Stream buffer iterators take the bytes raw, without skipping white space.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PathExists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a dangling symbolic link counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> FolderEntries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool MountSmallDisk(const std::string& dir, std::size_t bytes) {
  // This moves the calling process itself into a new namespace, and a later failure does not undo
  // it.
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // Mounts made here must not reach the rest of the system.
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  // The open mode lets a child write to the disk after it has dropped root.
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

int RunInChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  // The child leaves through _exit whether body returns or throws, so stdio buffers copied from
  // the parent are not flushed a second time.
  if (pid == 0) {
    int code = 1;
    try {
      code = body();
    } catch (...) {
      // 99 marks an escaped exception; a body that returns 99 itself looks the same.
      code = 99;
    }
    ::_exit(code);
  }
  int status = 0;
  // A signal can interrupt the wait, which is then taken up again.
  while (::waitpid(pid, &status, 0) < 0) {
  }
  // Only the low eight bits of body's result survive: 256 comes back as 0. A child killed by
  // signal 9 gives 137.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

bool RunningAsRoot() {
  return ::geteuid() == 0;
}

bool DropPrivileges() {
  if (!RunningAsRoot()) return true;
  constexpr gid_t kNogroup = 65534;
  constexpr uid_t kNobody = 65534;
  // The user goes last: once root is given up, the groups can no longer be changed.
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0;
}

namespace {

std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

CommandResult RunProgram(const std::string& program, const std::string& dir, std::string_view input,
                         const RunOptions& options, const std::vector<std::string>& args) {
  // The shell opens these after its cd, while the test opens them from its own folder, so dir has
  // to be absolute. The shell also opens them before setpriv runs, so an unprivileged program
  // needs no rights to them.
  const std::string in = dir + "/.stdin", out = dir + "/.stdout", err = dir + "/.stderr";
  WriteFileBytes(in, input);
  const std::string inSource = options.StdinPath.empty() ? in : options.StdinPath;
  const std::string outTarget = options.StdoutPath.empty() ? out : options.StdoutPath;
  const std::string asUser = options.Unprivileged && RunningAsRoot()
                                 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups "
                                 : "";
  std::string argText;
  for (const std::string& arg : args) argText.append(" ").append(ShellQuoted(arg));
  const std::string command = "cd " + ShellQuoted(dir) + " && " + asUser + ShellQuoted(program) +
                              argText + " <" + ShellQuoted(inSource) + " >" +
                              ShellQuoted(outTarget) + " 2>" + ShellQuoted(err);
  CommandResult result;
  const int status = std::system(command.c_str());
  // -1 covers a shell that did not exit normally and a failure of system itself.
  result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // With a redirected output this file was never created, and reading it would throw; removing it
  // below is harmless.
  if (options.StdoutPath.empty()) result.Out = ReadFileBytes(out);
  result.Err = ReadFileBytes(err);
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return result;
}

StationRecord MakeStation(std::string_view name, std::initializer_list<TestLink> links) {
  StationRecord record;
  record.SetName(name);
  for (const TestLink& link : links)
    record.Link(link.Direction) = {link.Neighbour, link.DistanceKm};
  return record;
}

StationTable MakeTable(const std::vector<StationRecord>& stations) {
  StationTable table;
  // The stations go behind whatever a fresh table already holds, and StationCount counts just the
  // given ones, not the size of Records.
  table.Records.insert(table.Records.end(), stations.begin(), stations.end());
  table.StationCount = stations.size();
  return table;
}

std::string MapFileBytes(const StationTable& table) {
  const std::vector<unsigned char> bytes = EncodeMap(table, table.StationCount);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace rally::testing
