// Every acknowledged submission survives the server's death: 200 clients
// send routes at once while the server is killed (SIGKILL) five times at
// random moments (after a random number of answers, whatever the machine's
// speed) and started again; then every route that got its 201 is
// there exactly once with its text, and nothing else is, even in part.
#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/tests/test_support.h"
#include "http_client.h"
#include "programs/rallyweb/store/rally_store.h"
#include "served_rally.h"

namespace rally::web {
namespace {

using namespace std::chrono_literals;
using testing::Fetch;
using testing::ServerProcess;

constexpr int kClients = 200;
constexpr int kKills = 5;

// Client c's route n: a name that says whose it is, a ride that varies.
std::string RouteOf(int client, int n) {
  static const char* const kRides[] = {"Os: Úvaly, Český Brod, Pečky, Kolín\n",
                                       "R: Beroun, Zdice\nSp: Beroun\n", "Os: Kladno, Kralupy\n"};
  return "Jméno: Klient " + std::to_string(client) + "-" + std::to_string(n) +
         "\nStart: Praha hl. n.\n" + kRides[(client + n) % 3];
}

TEST(DurabilityTest, EveryAcknowledgedRouteSurvivesKillsExactlyOnce) {
  rally::testing::TempDir dir;
  const std::string folder = dir.File("rally");
  ASSERT_TRUE(testing::InitRally(dir, folder, SAMPLE_MAP, "Zátěž"));
  const std::vector<std::string> serve = {
      "serve", folder, "--listen", "127.0.0.1:0", "--submissions-per-hour", "1000000"};

  std::mutex mutex;
  std::condition_variable answered;                 // another route acknowledged
  std::map<std::string, std::string> acknowledged;  // text -> token
  std::set<std::string> sent;
  std::mt19937 random(20270103);
  std::atomic<int> next{0};
  for (int round = 0; round <= kKills; ++round) {
    ServerProcess server(RALLYWEB_PATH, serve);
    ASSERT_NE(server.Port(), 0) << server.Output();
    std::atomic<bool> down{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&, c] {
        // Each client an address of its own, as people behind their own lines.
        const std::string source = "127.0.0." + std::to_string(2 + c);
        for (int k = 0; k < 50 && !down; ++k) {
          const std::string text = RouteOf(c, next++);
          {
            const std::lock_guard lock(mutex);
            sent.insert(text);
          }
          const auto answer = Fetch(server.Port(), "POST", "/api/routes", text, "", source);
          if (answer.Status == 0) return;  // the server is gone
          if (answer.Status != 201) {
            ADD_FAILURE() << answer.Status << " " << answer.Body;
            return;
          }
          const std::string token = nlohmann::json::parse(answer.Body)["token"];
          const std::lock_guard lock(mutex);
          acknowledged.emplace(text, token);
          answered.notify_one();
        }
      });
    }
    if (round < kKills) {
      // The clients go on until they are joined, whatever the wait found.
      std::unique_lock lock(mutex);
      const std::size_t enough = acknowledged.size() + 120 + random() % 300;
      EXPECT_TRUE(answered.wait_for(lock, std::chrono::seconds(60),
                                    [&] { return acknowledged.size() >= enough; }))
          << "the server acknowledged " << acknowledged.size() << " of " << enough;
      lock.unlock();
      EXPECT_EQ(server.Stop(SIGKILL), 128 + SIGKILL);
    }
    down = true;
    for (std::thread& client : clients) client.join();
    if (round == kKills) {
      EXPECT_EQ(server.Stop(SIGTERM), 0);
    }
  }
  ASSERT_GT(acknowledged.size(), 500u) << "the load was too light to show anything";
  RecordProperty("acknowledged", std::to_string(acknowledged.size()));
  RecordProperty("sent", std::to_string(sent.size()));

  ServerProcess server(RALLYWEB_PATH, serve);
  ASSERT_NE(server.Port(), 0) << server.Output();
  for (const auto& [text, token] : acknowledged) {
    const auto shown = Fetch(server.Port(), "GET", "/api/routes/" + token);
    ASSERT_EQ(shown.Status, 200) << text;
    EXPECT_EQ(nlohmann::json::parse(shown.Body)["text"], text);
  }
  server.Stop(SIGTERM);

  std::map<std::string, int> stored;
  RallyStore store(folder + "/" + RallyStore::kFileName);
  for (const StoredRoute& route : store.AllVersions()) ++stored[route.Text];
  for (const auto& [text, token] : acknowledged) EXPECT_EQ(stored[text], 1) << text;
  // What was stored without its answer arriving is a whole route that was sent.
  for (const auto& [text, count] : stored) {
    EXPECT_TRUE(sent.contains(text)) << text;
    EXPECT_EQ(count, 1) << text;
  }
}

}  // namespace
}  // namespace rally::web
