// A rally on the route tests' small map in a temporary folder, its service
// with a clock the test sets, and requests answered without a socket.
#pragma once

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/tests/test_support.h"
#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/app/web_routes.h"
#include "programs/rallyweb/security/secrets.h"
#include "rally/routes/tests/route_test_map.h"

namespace rally::web::testing {

// Base of tests that call the service through its router in the same process. Store, service and
// router are built in that order, each on the one before. A test changes now_ or address_ between
// calls to move the time or to act as another client, and calls Open again to restart with other
// options on the same database.
class ServiceTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kDeadline = 2000000000;

  // The members' initialisers have run by now, so Open can use path_.
  ServiceTest() { Open({}); }

  void Open(const ServiceOptions& options) {
    // Taken down in reverse order of building, as the service refers to the store and the router
    // to the service.
    router_.reset();
    service_.reset();
    store_.reset();
    // The database is made on the first call only. Later calls find it and keep the routes sent so
    // far, as a restart would.
    if (!rally::testing::PathExists(path_)) {
      ASSERT_TRUE(StartCrypto());
      RallySettings settings;
      settings.Title = "Rally <b>&</b>";
      settings.Deadline = kDeadline;
      settings.PasswordHash = "$argon2id$unused";
      settings.MapBytes = rally::testing::MapFileBytes(routes::testing::RouteTestMap());
      settings.MapName = "mapa.map";
      RallyStore::Create(path_, settings);
    }
    store_ = std::make_unique<RallyStore>(path_);
    // The clock reads now_ whenever it is asked, so a new value takes effect without another Open.
    service_ = std::make_unique<RallyService>(*store_, options, [this] { return now_; });
    router_ = std::make_unique<Router>(MakeRouter(*service_));
  }

  // Builds the request by hand and returns the router's answer. "/api/stations?q=pra" becomes the
  // path "/api/stations" and the query pair q, pra. Query values are not percent-decoded here, so
  // they must be given as the handler is to see them.
  Response Call(const std::string& method, const std::string& path, const std::string& body = "",
                std::vector<std::pair<std::string, std::string>> headers = {}) {
    Request request;
    request.Method = method;
    const std::size_t query = path.find('?');
    request.Path = path.substr(0, query);
    if (query != std::string::npos) {
      std::string rest = path.substr(query + 1);
      while (!rest.empty()) {
        // Without a further & find gives npos, and min turns that into the end of the text.
        const std::size_t amp = std::min(rest.find('&'), rest.size());
        const std::string pair = rest.substr(0, amp);
        const std::size_t eq = pair.find('=');
        // A piece without = becomes a name with an empty value.
        request.Query.emplace_back(pair.substr(0, eq),
                                   eq == std::string::npos ? "" : pair.substr(eq + 1));
        // Drops the pair and its &: "a=1&b=2" leaves "b=2", and the next round leaves nothing,
        // which ends the loop.
        rest.erase(0, std::min(amp + 1, rest.size()));
      }
    }
    request.Body = body;
    request.Headers = std::move(headers);
    // Added after the caller's own headers, so tests need not give a host.
    request.Headers.emplace_back("host", "rally.example");
    request.ClientAddress = address_;
    return router_->Dispatch(request);
  }

  static nlohmann::json Json(const Response& response) {
    EXPECT_EQ(response.ContentType, "application/json; charset=utf-8");
    return nlohmann::json::parse(response.Body);
  }

  // A form's fields as a browser sends them.
  static std::string Encoded(const std::string& text) {
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and a negative char would print
    // as more than two hex digits. So á, two bytes in UTF-8, gives %C3%A1.
    for (const unsigned char c : text) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
        out += static_cast<char>(c);
      } else {
        // Room for %, two digits and the closing zero.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
      }
    }
    return out;
  }

  // Joins encoded fields: name "a b" with value "1&2" gives "a%20b=1%262", so an & inside a value
  // does not split it.
  static std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
      body += (body.empty() ? "" : "&") + Encoded(name) + "=" + Encoded(value);
    return body;
  }

  // Gives the first header of exactly this name, case included; an empty result can mean absent or
  // empty.
  static std::string HeaderOf(const Response& response, const std::string& header) {
    for (const auto& [name, value] : response.Headers)
      if (name == header) return value;
    return {};
  }

  static bool Has(const Response& response, const std::string& text) {
    return response.Body.find(text) != std::string::npos;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // router goes before the service, the service before the store, and the folder after the
  // database in it is closed.
  rally::testing::TempDir dir_;
  std::string path_ = dir_.File("rally.sqlite");
  // An hour before the deadline, so routes are in time unless a test moves the clock.
  std::int64_t now_ = kDeadline - 3600;
  std::string address_ = "192.0.2.1";
  std::unique_ptr<RallyStore> store_;
  std::unique_ptr<RallyService> service_;
  std::unique_ptr<Router> router_;
};

}  // namespace rally::web::testing
