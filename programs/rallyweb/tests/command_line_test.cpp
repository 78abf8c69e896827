// rallyweb's commands as a user runs them: init's checks and refusals,
// serve's, and the demo that cleans up after itself.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "http_client.h"
#include "server_process.h"

namespace rally::web {
namespace {

using testing::Fetch;
using testing::RunToEnd;
using testing::ServerProcess;

// Waits (10 s at most) until all that a client sent on its one open
// connection to `port` has been read by the server, not only queued for it:
// a request the server has begun, which a stop must let finish.
bool ServerHasReadWhatCame(int port) {
  // Rereads the kernel's table of TCP connections every 5 ms. Both ends are on this machine, so
  // the one connection has two rows: the client's, where the port is the remote one, and the
  // server's, where it is the local one.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    // Reset for each reading of the table, so that both ends must be seen idle in the same pass.
    bool sent = false, read = false;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // the heading
    while (std::getline(table, line)) {
      std::istringstream fields(line);
      // The fifth field holds both queue lengths as "sending:receiving", in hexadecimal.
      std::string slot, local, remote, state, queues;
      fields >> slot >> local >> remote >> state >> queues;
      // This passes over the server's listening socket, which has the same local port, and
      // connections already closing, such as that of an earlier Fetch.
      if (state != "01") continue;  // established
      // The port follows the colon in hexadecimal: "0100007F:1F90" gives 8080.
      const auto portOf = [](const std::string& address) {
        return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
      };
      const std::size_t colon = queues.find(':');
      // The client's side with nothing unacknowledged, the server's with nothing unread.
      if (portOf(remote) == port && std::stoul(queues.substr(0, colon), nullptr, 16) == 0)
        sent = true;
      if (portOf(local) == port && std::stoul(queues.substr(colon + 1), nullptr, 16) == 0)
        read = true;
    }
    if (sent && read) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

class CommandLineTest : public ::testing::Test {
 protected:
  // Runs init to its end with a valid set of options. The extra ones come last, so a test can
  // repeat --map or --password-file with a bad value and count on the later one being used.
  testing::Finished Init(const std::string& folder, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {
        "init",    dir_.File(folder), "--map",           SAMPLE_MAP,
        "--title", "Rallye",          "--password-file", dir_.File("heslo")};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunToEnd(RALLYWEB_PATH, args);
  }

  // The password line ends as on Windows and another line follows it, so an ordinary Init here
  // also shows that such a file is accepted.
  void SetUp() override { dir_.Write("heslo", "heslo-kancelare\r\nzbytek\n"); }

  rally::testing::TempDir dir_;
};

TEST_F(CommandLineTest, InitMakesAFolderOnceAndChecksWhatItIsGiven) {
  // A deadline far ahead, with a zone offset, keeps this run clear of the warning about a past
  // one.
  const auto made = Init("jaro", {"--deadline", "2099-04-30T20:00+02:00"});
  EXPECT_EQ(made.Status, 0) << made.Output;
  EXPECT_TRUE(rally::testing::PathExists(dir_.File("jaro/rally.sqlite")));
  const auto again = Init("jaro");
  EXPECT_EQ(again.Status, 1);
  EXPECT_NE(again.Output.find("už obsahuje rally"), std::string::npos) << again.Output;

  // Each case spoils one option of an otherwise good command. The date 30 February has the right
  // shape but does not exist, and must be refused like a malformed one.
  struct Case {
    std::vector<std::string> Extra;
    std::string Says;
  } cases[] = {
      {{"--deadline", "30.4.2027"}, "nemá tvar YYYY-MM-DDTHH:MM"},
      {{"--deadline", "2027-02-30T10:00"}, "nemá tvar"},
      {{"--map", dir_.File("chybi.map")}, "nelze přečíst mapu"},
      {{"--password-file", dir_.File("chybi")}, "nelze přečíst soubor s heslem"},
  };
  for (const Case& c : cases) {
    // The same folder serves every case: a database left by one refusal would make the next fail
    // for the wrong reason.
    const auto refused = Init("jine", c.Extra);
    EXPECT_EQ(refused.Status, 1) << refused.Output;
    EXPECT_NE(refused.Output.find(c.Says), std::string::npos) << refused.Output;
    EXPECT_FALSE(rally::testing::PathExists(dir_.File("jine/rally.sqlite")));
  }
  // Six characters, two short of the least allowed.
  dir_.Write("kratke", "kratke\n");
  EXPECT_NE(Init("jine", {"--password-file", dir_.File("kratke")}).Output.find("aspoň 8 znaků"),
            std::string::npos);

  // A deadline already past earns a warning, but the rally is still made and the status is 0.
  const auto past = Init("minula", {"--deadline", "2001-01-01T00:00Z"});
  EXPECT_EQ(past.Status, 0);
  EXPECT_NE(past.Output.find("varování: uzávěrka"), std::string::npos) << past.Output;

  // Status 2 marks a command line that cannot be understood, here one with missing options, no
  // folder or an address without a port. Status 1 is for a well-formed command that could not be
  // carried out.
  EXPECT_EQ(RunToEnd(RALLYWEB_PATH, {"init", dir_.File("x")}).Status, 2);
  EXPECT_EQ(RunToEnd(RALLYWEB_PATH, {"serve"}).Status, 2);
  EXPECT_EQ(RunToEnd(RALLYWEB_PATH, {"serve", dir_.File("jaro"), "--listen", "kdekoli"}).Status, 2);
  const auto missing = RunToEnd(RALLYWEB_PATH, {"serve", dir_.File("nic")});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_NE(missing.Output.find("neobsahuje použitelnou rally"), std::string::npos);
}

TEST_F(CommandLineTest, ServeEndsCleanlyOnSigterm) {
  ASSERT_EQ(Init("jaro").Status, 0);
  // Port 0 lets the system choose a free port, so tests running side by side do not collide;
  // server.Port() then tells which it was.
  ServerProcess server(RALLYWEB_PATH, {"serve", dir_.File("jaro"), "--listen", "127.0.0.1:0"});
  ASSERT_NE(server.Port(), 0) << server.Output();
  EXPECT_EQ(Fetch(server.Port(), "GET", "/").Status, 200);
  // A request half sent when the signal comes is finished and answered.
  const std::string route = "Jméno: A\nStart: Praha hl. n.\nOs: Úvaly\n";
  testing::TestConnection sending("127.0.0.1", server.Port());
  // The length announced is that of the whole route, 41 bytes, while just the first 10 go out: the
  // line "Jméno: A" with its line end, as é takes two bytes. The server must wait for the other
  // 31.
  sending.Send("POST /api/score HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " +
               std::to_string(route.size()) + "\r\n\r\n" + route.substr(0, 10));
  ASSERT_TRUE(ServerHasReadWhatCame(server.Port())) << "the server never read the request";
  server.Signal(SIGTERM);
  // The rest is sent after the server has announced its end, so the answer below comes from a
  // server already stopping.
  ASSERT_TRUE(server.WaitForOutput("končím")) << server.Output();
  sending.Send(route.substr(10));
  EXPECT_EQ(sending.Read().Status, 200);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_NE(server.Output().find("ukončeno"), std::string::npos);
  // Fetch gives status 0 when it cannot connect.
  EXPECT_EQ(Fetch(server.Port(), "GET", "/").Status, 0) << "nothing listens any more";
  // The address is taken: a second server says so.
  ServerProcess first(RALLYWEB_PATH, {"serve", dir_.File("jaro"), "--listen", "127.0.0.1:0"});
  const auto busy = RunToEnd(RALLYWEB_PATH, {"serve", dir_.File("jaro"), "--listen",
                                             "127.0.0.1:" + std::to_string(first.Port())});
  EXPECT_EQ(busy.Status, 1);
  EXPECT_NE(busy.Output.find("nelze naslouchat"), std::string::npos) << busy.Output;
}

TEST_F(CommandLineTest, TheDemoServesTheSampleMapAndLeavesNothingBehind) {
  const std::string temporary = dir_.File("tmp");
  std::filesystem::create_directory(temporary);
  // The server inherits the environment when it is started, so the variable has to be set before
  // that and can be dropped straight after.
  setenv("TMPDIR", temporary.c_str(), 1);
  ServerProcess demo(RALLYWEB_PATH, {"demo", "--listen", "127.0.0.1:0"});
  unsetenv("TMPDIR");
  ASSERT_NE(demo.Port(), 0) << demo.Output();
  EXPECT_NE(demo.Output().find("heslo kanceláře: "), std::string::npos);
  const auto page = Fetch(demo.Port(), "GET", "/");
  EXPECT_NE(page.Body.find("Ukázková rally"), std::string::npos);
  EXPECT_EQ(
      Fetch(demo.Port(), "POST", "/api/score", "Jméno: A\nStart: Praha hl. n.\nOs: Úvaly\n").Status,
      200);
  // The demo's folder is there while it runs; without this check the empty folder at the end would
  // prove nothing.
  EXPECT_EQ(rally::testing::FolderEntries(temporary).size(), 1u);
  // SIGINT is what Ctrl+C sends, the usual way to end a demo.
  EXPECT_EQ(demo.Stop(SIGINT), 0);
  EXPECT_TRUE(rally::testing::FolderEntries(temporary).empty());
}

}  // namespace
}  // namespace rally::web
