// The office's exports and backups with the real programs: an export that
// vysledky scores to the same files, a backup taken while clients submit.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "http_client.h"
#include "programs/rallyweb/store/rally_store.h"
#include "programs/rallyweb/store/sqlite.h"
#include "served_rally.h"

namespace rally::web {
namespace {

using rally::testing::FolderEntries;
using testing::Fetch;
using testing::RunToEnd;
using testing::ServerProcess;

// The server tests and the store work on the same folder: each test gets a rally made by Init,
// then runs the real program against it.
class OfficeOpsServerTest : public testing::ServedRallyTest {
 protected:
  void SetUp() override { Init("Jarní rally"); }

  // Built while the fixture is constructed, before SetUp runs, so rally_ must already hold its
  // path by then. Only the path is formed here; nothing is opened yet.
  std::string database_ = rally_ + "/" + RallyStore::kFileName;
};

// A last line without a newline is kept, because min turns npos into the text's end. A trailing
// newline adds no empty line, but empty lines inside stay: "a\n\nb" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The routes as they stand in the database, sound and broken alike: after a
// map is replaced or a route imported, the office keeps both kinds.
const std::vector<std::string> kStoredRoutes = {
    "Jméno: Jana Nováková\nStart: Praha hl. n.\nOs: Úvaly, Český Brod, Pečky, Kolín\n"
    "Sp: Přelouč, Pardubice hl. n.\nR: Hradec Králové hl.n.\n",
    "Jméno: Petr <b>Tučný</b>\nStart: 38\nR: 37, 36, 35, 1\nSp: 2, 3, 4, 5, 11\nOs: 5, 4, 3\n",
    "Jméno: Jana Nováková\nStart: KOLÍN\nos: v.osek, kolín, v.osek\n",
    "Jméno: Neznámá\nStart: Praha\nOs: Úvaly, Brno, Kolín\n",
    "Start: Praha\nOs: Úvaly\n",
    "# jen tam a zpět\r\nJméno:   Eva   Malá\r\nStart: Kolín\r\nOs: Pečky, Kolín\r\n",
};

TEST_F(OfficeOpsServerTest, VysledkyScoresTheExportToTheSameFiles) {
  {
    // The inner block destroys this store before the export program opens the same database.
    RallyStore store(database_);
    // The tokens t0 to t5 follow the order of kStoredRoutes, so t1 below is the route with markup
    // in its name.
    for (std::size_t k = 0; k < kStoredRoutes.size(); ++k)
      store.AddRoute("t" + std::to_string(k), kStoredRoutes[k], "", {"192.0.2.1", 1});
    // Only the current version leaves the rally.
    ASSERT_TRUE(store.ReplaceRoute("t1", kStoredRoutes[1] + "Os: 4\n", "", {"192.0.2.1", 2}));
  }
  const std::string out = dir_.File("vyvoz");
  const auto exported = RunToEnd(RALLYWEB_PATH, {"export", rally_, out});
  ASSERT_EQ(exported.Status, 0) << exported.Output;
  const std::vector<std::string> files = FolderEntries(out);
  // Six routes give six .trasa files but only four .jizdy.txt: the route through Brno and the
  // nameless one cannot be scored. Names lose accents, and other characters become single hyphens.
  // The second Jana Nováková gets "-2", and sorts first because '-' comes before '.'.
  EXPECT_EQ(files, (std::vector<std::string>{
                       "eva-mala.jizdy.txt", "eva-mala.trasa", "jana-novakova-2.jizdy.txt",
                       "jana-novakova-2.trasa", "jana-novakova.jizdy.txt", "jana-novakova.trasa",
                       "neznama.trasa", "petr-b-tucny-b.jizdy.txt", "petr-b-tucny-b.trasa",
                       "sample.map", "ucastnik.trasa", "vysledky.csv", "vysledky.html"}));
  EXPECT_EQ(rally::testing::ReadFileBytes(out + "/jana-novakova.trasa"), kStoredRoutes[0]);
  EXPECT_EQ(rally::testing::ReadFileBytes(out + "/petr-b-tucny-b.trasa"),
            kStoredRoutes[1] + "Os: 4\n");
  EXPECT_EQ(rally::testing::ReadFileBytes(out + "/sample.map"),
            rally::testing::ReadFileBytes(SAMPLE_MAP));

  const std::string again = dir_.File("znovu");
  ASSERT_EQ(mkdir(again.c_str(), 0755), 0);
  const auto vysledky = RunToEnd(VYSLEDKY_PATH, {out + "/sample.map", out, "-o", again});
  // The status is 1 although the results are written, so the test goes on to compare them.
  EXPECT_EQ(vysledky.Status, 1) << vysledky.Output;  // two routes with errors
  std::vector<std::string> written = FolderEntries(again);
  std::erase_if(written, [](const std::string& name) { return name.starts_with('.'); });
  std::vector<std::string> results;
  // Of the thirteen exported files, the six routes and the map are input; the remaining six are
  // what vysledky must produce again.
  std::copy_if(files.begin(), files.end(), std::back_inserter(results),
               [](const std::string& f) { return !f.ends_with(".trasa") && f != "sample.map"; });
  EXPECT_EQ(written, results);
  for (const std::string& name : written)
    EXPECT_EQ(rally::testing::ReadFileBytes(again + "/" + name),
              rally::testing::ReadFileBytes(out + "/" + name))
        << name;

  // The routes left out, with vysledky's own errors and places.
  std::vector<std::string> exportErrors, vysledkyErrors;
  // The prefix "rallyweb: " is 10 characters long. What is left starts with the route's file name.
  for (const std::string& line : Lines(exported.Output))
    if (line.starts_with("rallyweb: ")) exportErrors.push_back(line.substr(10));
  // Here the folder is part of the prefix: 10 characters for "vysledky: ", then the folder, then
  // one for the slash. Both lists thus hold the same form and can be compared in order.
  for (const std::string& line : Lines(vysledky.Output))
    if (line.starts_with("vysledky: " + out + "/"))
      vysledkyErrors.push_back(line.substr(11 + out.size()));
  EXPECT_EQ(exportErrors, vysledkyErrors);
  // Without this count, two empty lists would pass as equal.
  EXPECT_EQ(exportErrors.size(), 2u) << exported.Output;
}

TEST_F(OfficeOpsServerTest, AnExportNeverWritesIntoAFolderInUse) {
  const std::string out = dir_.File("plna");
  ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
  dir_.Write("plna/moje.trasa", "moje");
  const auto exported = RunToEnd(RALLYWEB_PATH, {"export", rally_, out});
  EXPECT_EQ(exported.Status, 1);
  EXPECT_NE(exported.Output.find("složka není prázdná"), std::string::npos) << exported.Output;
  // The exact listing shows that no export file was left beside the office's own.
  EXPECT_EQ(FolderEntries(out), std::vector<std::string>{"moje.trasa"});
  // The target is still the full folder, so the message expected here shows that the missing rally
  // is what gets reported.
  const auto missing = RunToEnd(RALLYWEB_PATH, {"export", dir_.File("neni"), out});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_NE(missing.Output.find("neobsahuje rally"), std::string::npos) << missing.Output;
}

// Every client sends its routes one after another; each 201 is noted with
// the moment it arrived.
struct Acknowledged {
  // Client and route number make each text unique, so it serves as the key for finding the route
  // in the copy.
  std::string Text;
  std::chrono::steady_clock::time_point At;
};

TEST_F(OfficeOpsServerTest, ABackupWhileClientsSubmitHoldsEveryAcknowledgedRoute) {
  // The client number becomes one part of an IPv4 address, so it must stay below 256.
  constexpr int kClients = 100;
  constexpr int kRoutesEach = 4;
  // Behind a proxy each client has an address of its own: the server's
  // limit of connections from one address stays out of the way.
  ServerProcess server(RALLYWEB_PATH, {"serve", rally_, "--listen", "127.0.0.1:0", "--behind-proxy",
                                       "--submissions-per-hour", "100"});
  // This check must come before any thread starts: leaving the test with joinable threads would
  // end the whole process.
  ASSERT_NE(server.Port(), 0) << server.Output();

  std::mutex mutex;
  std::vector<Acknowledged> acknowledged;
  std::atomic<int> failures = 0;
  std::vector<std::thread> clients;
  // The client number is captured by value because the loop changes it. Everything else is shared
  // by reference and must outlive the threads, which the join below ensures.
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      const std::string headers =
          "Content-Type: text/plain\r\nX-Forwarded-For: 10.0." + std::to_string(c) + ".1\r\n";
      for (int k = 0; k < kRoutesEach; ++k) {
        const std::string text = "Jméno: Klient " + std::to_string(c) + " trasa " +
                                 std::to_string(k) + "\nStart: Praha hl. n.\nOs: Úvaly\n";
        const auto answer = Fetch(server.Port(), "POST", "/api/routes", text, headers);
        if (answer.Status != 201) {
          ++failures;
          continue;
        }
        // The lock is taken after the answer, so requests still overlap. Waiting for it can only
        // make the noted time later, never earlier than the answer.
        const std::lock_guard lock(mutex);
        acknowledged.push_back({text, std::chrono::steady_clock::now()});
      }
    });

  // The backup begins once a good part of the routes is in.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    {
      const std::lock_guard lock(mutex);
      // 100 * 4 / 3 is 133 in whole numbers. The inner block frees the lock before the sleep, so
      // clients can go on noting.
      if (acknowledged.size() >= kClients * kRoutesEach / 3) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Taken before the backup starts: a route noted earlier must be in the copy, a later one may be
  // missing.
  const auto began = std::chrono::steady_clock::now();
  const std::string copy = dir_.File("zaloha.sqlite");
  const auto backup = RunToEnd(RALLYWEB_PATH, {"backup", rally_, copy});
  // Joining comes before the assertions, which may leave the test, and lets the list be read below
  // without the lock.
  for (std::thread& client : clients) client.join();
  ASSERT_EQ(backup.Status, 0) << backup.Output;
  EXPECT_EQ(failures, 0);

  Database opened(copy, Database::Mode::OpenExisting);
  Statement check = opened.Prepare("PRAGMA integrity_check");
  ASSERT_TRUE(check.Step());
  EXPECT_EQ(check.Text(0), "ok");
  std::map<std::string, int> inCopy;
  Statement texts = opened.Prepare("SELECT text FROM versions");
  while (texts.Step()) ++inCopy[texts.Text(0)];
  std::size_t before = 0;
  for (const Acknowledged& route : acknowledged) {
    if (route.At >= began) continue;
    ++before;
    // Exactly one: 0 would be a lost route, 2 a doubled one.
    EXPECT_EQ(inCopy[route.Text], 1) << route.Text;
  }
  EXPECT_GE(before, static_cast<std::size_t>(kClients * kRoutesEach / 3));
  // Fewer texts than acknowledged routes proves that clients were still sending while the copy was
  // made.
  EXPECT_LT(inCopy.size(), acknowledged.size()) << "the backup came after the last route";
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace rally::web
