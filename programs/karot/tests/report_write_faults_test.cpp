// The real karot writing a ride report under real write faults: a file size
// limit, a full disk, a folder it may not write to, a folder as the name.
// After each it keeps running, the old report is as it was, nothing partial
// or temporary is left, and the same report can be written elsewhere.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::FolderEntries;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

using Names = std::vector<std::string>;

const std::string kOldReport = "an old report\r\n";
const std::string kNamePrompt = "Název výstupního souboru: (Enter = žádný) ";

struct KarotRun {
  int Status = -1;  // 128 + the signal that killed it
  std::string Out;
};

// Runs karot on route.map in `dir`, saving rides without a bonus, with
// `keys` on standard input. Its output goes through a pipe, which no size
// limit reaches. `beforeExec` runs in the child; false ends it with 77.
KarotRun RunKarot(
    const std::string& dir, const std::string& keys,
    const std::function<bool()>& beforeExec = [] { return true; }) {
  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    for (const int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    // Opened before `beforeExec` may drop privileges: the build tree need not
    // be open to the user the program then runs as.
    const int program = ::open(KAROT_PATH, O_RDONLY | O_CLOEXEC);
    if (::chdir(dir.c_str()) != 0 || !beforeExec()) ::_exit(77);
    char name[] = "karot", map[] = "route.map", save[] = "/u+", noBonus[] = "/b-";
    char* const argv[] = {name, map, save, noBonus, nullptr};
    ::fexecve(program, argv, environ);
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  // The keys fit in the pipe: karot reads them as it goes.
  [[maybe_unused]] const ssize_t written = ::write(in[1], keys.data(), keys.size());
  ::close(in[1]);
  KarotRun run;
  char chunk[4096];
  for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
    run.Out.append(chunk, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

void WriteRouteMap(const std::string& dir) {
  const StationTable map = testing::MakeTable({
      testing::MakeStation("Praha", {{3, 2, 35}}),
      testing::MakeStation("Kolín"_kam, {{7, 1, 35}}),
  });
  WriteFileBytes(dir + "/route.map", testing::MapFileBytes(map));
}

// The participant: Praha - Kolín in a stopping train, then the name dialogue.
std::string Keys(const std::string& dialogue) {
  return "1\r;zv" + dialogue + "0\r";
}

// The report karot writes for that participant when nothing goes wrong.
std::string ReferenceReport() {
  TempDir dir;
  WriteRouteMap(dir.Path());
  RunKarot(dir.Path(), Keys("reference.txt\r"));
  return ReadFileBytes(dir.File("reference.txt"));
}

struct Expected {
  std::vector<std::string> Messages;  // the failures' lines, in order, each followed by the prompt
  std::string OldReport;              // a report that must stay as it was ("" for none)
  std::string Folder;                 // what it holds afterwards
  Names Entries;
  std::string Other;  // written right after ("" when nothing can be)
};

// What went wrong, or nothing.
std::string Problems(const KarotRun& run, const Expected& e, const std::string& reference) {
  std::string problems;
  const auto problem = [&](const std::string& what) { problems += what + "\n"; };
  if (run.Status != 0) problem("exit status " + std::to_string(run.Status));
  std::size_t at = 0;
  for (const std::string& message : e.Messages) {
    at = run.Out.find(message + "\r\n" + kNamePrompt, at);
    if (at == std::string::npos) {
      problem("no message, or the name not asked again: " + message);
      break;
    }
  }
  if (run.Out.find("Děkuji za použití programu") == std::string::npos) problem("no farewell");
  if (!e.OldReport.empty() && ReadFileBytes(e.OldReport) != kOldReport)
    problem("the old report changed");
  if (FolderEntries(e.Folder) != e.Entries) {
    std::string names;
    for (const std::string& name : FolderEntries(e.Folder)) names += " " + name;
    problem(e.Folder + " holds" + names);
  }
  if (!e.Other.empty()) {
    if (run.Out.find(kNamePrompt + e.Other + "\r\nUloženo.\r\n") == std::string::npos)
      problem("not saved as " + e.Other);
    else if (ReadFileBytes(e.Folder + "/" + e.Other) != reference)
      problem(e.Other + " is not the report");
  }
  return problems;
}

// With SIGXFSZ at its default karot would be killed; ignored, the write
// just fails. Either way karot must keep running.
class SizeLimitTest : public ::testing::TestWithParam<bool> {};

TEST_P(SizeLimitTest, TheWriteFailsAndKarotGoesOn) {
  const bool ignoreSignal = GetParam();
  TempDir dir;
  WriteRouteMap(dir.Path());
  WriteFileBytes(dir.File("report.txt"), kOldReport);
  const KarotRun run = RunKarot(dir.Path(), Keys("report.txt\ra\rnew.txt\r\r"), [ignoreSignal] {
    std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
    const rlimit limit{100, 100};  // the report is 211 bytes
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
  const std::string tooBig = " : soubor by byl příliš velký.";
  EXPECT_EQ(Problems(run,
                     {{"Nemohu zapsat soubor report.txt" + tooBig,
                       "Nemohu zapsat soubor new.txt" + tooBig},
                      dir.File("report.txt"),
                      dir.Path(),
                      {"report.txt", "route.map"},
                      ""},
                     ""),
            "");
}

INSTANTIATE_TEST_SUITE_P(SigxfszDefaultAndIgnored, SizeLimitTest, ::testing::Values(false, true));

// A small tmpfs where one can be mounted, else the device that is always full.
TEST(FullDiskTest, TheOldReportStaysAndAnotherNameTakesTheReport) {
  const std::string reference = ReferenceReport();
  TempDir dir;
  WriteRouteMap(dir.Path());
  ASSERT_EQ(::mkdir(dir.File("disk").c_str(), 0755), 0);
  const int status = testing::RunInChild([&] {
    if (!testing::MountSmallDisk(dir.File("disk"), 8192)) return 77;
    // Two pages, both taken: the new report finds no room.
    WriteFileBytes(dir.File("disk/report.txt"), kOldReport);
    WriteFileBytes(dir.File("disk/filler"), std::string(4096, 'f'));
    const KarotRun run = RunKarot(dir.Path(), Keys("disk/report.txt\ra\rother.txt\r"));
    std::string problems =
        Problems(run,
                 {{"Nemohu zapsat soubor disk/report.txt : na disku není místo."},
                  dir.File("disk/report.txt"),
                  dir.File("disk"),
                  {"filler", "report.txt"},
                  ""},
                 "");
    problems += Problems(run, {{}, "", dir.Path(), {"disk", "other.txt", "route.map"}, "other.txt"},
                         reference);
    std::cerr << problems;
    return problems.empty() ? 0 : 1;
  });
  if (status != 77) {
    EXPECT_EQ(status, 0);
    return;
  }
  std::cout << "No tmpfs can be mounted here: the full disk is /dev/full, and the old report's "
               "bytes are not checked.\n";
  const KarotRun run = RunKarot(dir.Path(), Keys("/dev/full\ra\rother.txt\r"));
  EXPECT_EQ(Problems(run,
                     {{"Nemohu zapsat soubor /dev/full : na disku není místo."},
                      "",
                      dir.Path(),
                      {"disk", "other.txt", "route.map"},
                      "other.txt"},
                     reference),
            "");
}

// As an unprivileged user: no new file in a read-only folder, no write to a
// write-protected report; the create message, then another name.
TEST(ReadOnlyFolderTest, NothingIsMadeThereAndAnotherNameTakesTheReport) {
  const std::string reference = ReferenceReport();
  TempDir dir;
  WriteRouteMap(dir.Path());
  ::chmod(dir.Path().c_str(), 0777);  // the other name lands here
  const std::string ro = dir.File("ro");
  ASSERT_EQ(::mkdir(ro.c_str(), 0755), 0);
  WriteFileBytes(ro + "/report.txt", kOldReport);
  ::chmod((ro + "/report.txt").c_str(), 0444);
  ::chmod(ro.c_str(), 0555);
  const KarotRun run = RunKarot(dir.Path(), Keys("ro/new.txt\rro/report.txt\ra\rother.txt\r"),
                                [] { return testing::DropPrivileges(); });
  if (run.Status == 77) GTEST_SKIP() << "cannot run karot as an unprivileged user";
  EXPECT_EQ(
      Problems(run,
               {{"Nemohu vytvořit soubor ro/new.txt .", "Nemohu vytvořit soubor ro/report.txt ."},
                ro + "/report.txt",
                ro,
                {"report.txt"},
                ""},
               ""),
      "");
  EXPECT_EQ(
      Problems(run, {{}, "", dir.Path(), {"other.txt", "ro", "route.map"}, "other.txt"}, reference),
      "");
}

TEST(FolderAsNameTest, TheCreateMessageThenAnotherName) {
  const std::string reference = ReferenceReport();
  TempDir dir;
  WriteRouteMap(dir.Path());
  ASSERT_EQ(::mkdir(dir.File("sub").c_str(), 0755), 0);
  const KarotRun run = RunKarot(dir.Path(), Keys("sub\rother.txt\r"));
  EXPECT_EQ(Problems(run,
                     {{"Nemohu vytvořit soubor sub ."},
                      "",
                      dir.Path(),
                      {"other.txt", "route.map", "sub"},
                      "other.txt"},
                     reference),
            "");
  EXPECT_EQ(FolderEntries(dir.File("sub")), Names{});
}

}  // namespace
}  // namespace rally
