// The real vysledky binary in a shared output folder: links and files that
// another user planted, a pipe at an output's name, a run interrupted.
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "rally/routes/tests/route_test_map.h"

namespace rally::vysledky {
namespace {

using rally::testing::ReadFileBytes;
using rally::testing::RunProgram;
using rally::testing::TempDir;
using rally::testing::WriteFileBytes;

class VysledkyProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes(dir_.File("mapa.map"),
                   rally::testing::MapFileBytes(routes::testing::RouteTestMap()));
    WriteFileBytes(dir_.File("jana.trasa"), "Jméno: Jana\nStart: Praha\nOs: Úvaly, Č.Brod\n");
    // A shared folder, as /tmp is: everybody may add, only owners remove.
    std::filesystem::create_directory(dir_.File("ven"));
    ::chmod(dir_.File("ven").c_str(), 01777);
  }

  // As another user where the test runs as root.
  void PlantAsAnotherUser(const std::vector<std::string>& command) {
    const auto run = RunProgram(command.front(), dir_.Path(), "", {.Unprivileged = true},
                                std::vector<std::string>(command.begin() + 1, command.end()));
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  }

  testing::CommandResult Vysledky(const std::string& more = "") {
    // `timeout`: a run that waits on a pipe fails instead of hanging the test.
    return RunProgram("/bin/sh", dir_.Path(), "", {},
                      {"-c", std::string("umask 022; exec timeout 20 ") + VYSLEDKY_PATH +
                                 " mapa.map jana.trasa " + more + " -o ven"});
  }

  struct stat StatusOf(std::string_view name) const {
    struct stat st {};
    ::lstat(dir_.File(name).c_str(), &st);
    return st;
  }

  TempDir dir_;
};

TEST_F(VysledkyProgramTest, PlantedLinksAndFilesAtTheOutputsNamesLeaveEveryTargetAlone) {
  WriteFileBytes(dir_.File("theirs.txt"), "theirs");
  ::chmod(dir_.File("theirs.txt").c_str(), 0666);
  for (const char* name : {"jana.jizdy.txt", "vysledky.csv", ".vysledky.seznam"})
    PlantAsAnotherUser({"/bin/ln", "-s", "../theirs.txt", std::string("ven/") + name});
  PlantAsAnotherUser({"/bin/ln", "-s", "../elsewhere/new.html", "ven/vysledky.html"});
  std::filesystem::create_directory(dir_.File("elsewhere"));
  ::chmod(dir_.File("elsewhere").c_str(), 0777);
  // A file planted beforehand, writable by all, under a report's name.
  WriteFileBytes(dir_.File("petr.trasa"), "Jméno: Petr\nStart: 1\nOs: 2\n");
  PlantAsAnotherUser({"/bin/sh", "-c", "umask 0; echo planted > ven/petr.jizdy.txt"});

  const auto run = Vysledky("petr.trasa");
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir_.File("theirs.txt")), "theirs");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("elsewhere/new.html")));
  for (const char* name : {"ven/jana.jizdy.txt", "ven/petr.jizdy.txt", "ven/vysledky.csv",
                           "ven/vysledky.html", "ven/.vysledky.seznam"}) {
    const struct stat st = StatusOf(name);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
    EXPECT_EQ(st.st_uid, ::geteuid()) << name;
    EXPECT_EQ(st.st_mode & 07777, 0644u) << name;
  }
  EXPECT_NE(ReadFileBytes(dir_.File("ven/petr.jizdy.txt")), "planted\n");
}

TEST_F(VysledkyProgramTest, APipeAtAnOutputsNameIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(dir_.File("ven/vysledky.csv").c_str(), 0666), 0);
  const auto run = Vysledky();
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err,
            "vysledky: ven/vysledky.csv není obyčejný soubor (je to roura, zařízení nebo socket); "
            "nezapíšu do něj.\n");
  EXPECT_TRUE(S_ISFIFO(StatusOf("ven/vysledky.csv").st_mode));
  EXPECT_TRUE(S_ISREG(StatusOf("ven/vysledky.html").st_mode));
}

TEST_F(VysledkyProgramTest, APipeOrADeviceAsTheMapIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(dir_.File("fronta.map").c_str(), 0600), 0);
  for (const char* map : {"fronta.map", "/dev/null"}) {
    const auto run = RunProgram(
        "/bin/sh", dir_.Path(), "", {},
        {"-c", std::string("exec timeout 20 ") + VYSLEDKY_PATH + " " + map + " jana.trasa -o ven"});
    EXPECT_EQ(run.ExitStatus, 1) << map;
    EXPECT_EQ(run.Err, std::string("vysledky: mapa ") + map +
                           " není obyčejný soubor (je to roura, zařízení nebo socket); mapa se "
                           "čte jen ze souboru.\n");
    EXPECT_EQ(run.Out, "") << map;
    EXPECT_TRUE(rally::testing::FolderEntries(dir_.File("ven")).empty()) << map;
  }
}

// Whether one of the run's descriptors leads to the page's temporary file.
bool HoldsThePagesTemporaryFile(pid_t pid) {
  std::error_code ignored;
  for (const auto& fd :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
    const std::filesystem::path target = std::filesystem::read_symlink(fd.path(), ignored);
    if (target.filename().string().starts_with(".vysledky.html.")) return true;
  }
  return false;
}

// Runs vysledky on the folder's routes, traced: stopped at each system
// call, until the one that opened the page's temporary file. SIGTERM sent
// then waits, and comes as soon as the run goes on untraced: while the page
// is written, however busy the machine. Gives the wait status, or nothing
// when the file never appeared.
std::optional<int> InterruptedWhileWritingThePage(const TempDir& dir) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string map = dir.File("mapa.map"), routes = dir.File("trasy"), out = dir.File("ven");
    if (::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(126);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(125);
    ::execl(VYSLEDKY_PATH, VYSLEDKY_PATH, map.c_str(), routes.c_str(), "-o", out.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);  // stopped at its start
  if (!WIFSTOPPED(status)) return {};
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  int passOn = 0;  // a signal the run got, handed to it
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(std::intptr_t{passOn}));
    ::waitpid(pid, &status, 0);
    if (!WIFSTOPPED(status)) return {};
    const bool systemCall = WSTOPSIG(status) == (SIGTRAP | 0x80);
    passOn = systemCall ? 0 : WSTOPSIG(status);
    if (systemCall && HoldsThePagesTemporaryFile(pid)) break;
  }
  ::kill(pid, SIGTERM);
  ::ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
  ::waitpid(pid, &status, 0);
  return status;
}

TEST_F(VysledkyProgramTest, SigtermWhileThePageIsWrittenLeavesNoTemporaryFile) {
  std::filesystem::create_directory(dir_.File("trasy"));
  for (int k = 0; k < 20; ++k)
    WriteFileBytes(dir_.File("trasy/u" + std::to_string(k) + ".trasa"),
                   "Jméno: U" + std::to_string(k) + "\nStart: 1\nOs: 2, 1, 2\n");
  const std::optional<int> status = InterruptedWhileWritingThePage(dir_);
  ASSERT_TRUE(status) << "the page was never written";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM)
      << (WIFEXITED(*status) ? "exit status " : "ended by signal ")
      << (WIFEXITED(*status) ? WEXITSTATUS(*status) : WTERMSIG(*status));
  for (const std::string& name : rally::testing::FolderEntries(dir_.File("ven")))
    EXPECT_FALSE(name.starts_with(".") && name != ".vysledky.seznam") << name;
  EXPECT_FALSE(std::filesystem::exists(dir_.File("ven/vysledky.html")));
}

}  // namespace
}  // namespace rally::vysledky
