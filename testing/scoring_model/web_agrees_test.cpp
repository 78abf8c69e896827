// rallyweb's POST /api/score, answered without a socket, against the model:
// every ride's figures, the totals and the ride report's lines.
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"
#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/app/web_routes.h"
#include "programs/rallyweb/security/secrets.h"
#include "testing/scoring_model/test_cases.h"

namespace rally::model {
namespace {

using nlohmann::json;

// A rally on the map, in a folder of its own.
class WebRally {
 public:
  // The order matters: Create makes the database at path_, the store opens it, the service works
  // on that store and the router on that service.
  explicit WebRally(const StationTable& map) {
    web::RallySettings settings;
    settings.Title = "Model";
    settings.PasswordHash = "$argon2id$unused";
    settings.MapBytes = rally::testing::MapFileBytes(map);
    settings.MapName = "mapa.map";
    web::RallyStore::Create(path_, settings);
    store_ = std::make_unique<web::RallyStore>(path_);
    web::ServiceOptions options;
    // Every request comes from the same address and the clock below stands still, so an hourly
    // limit has to exceed the number of routes sent to one rally.
    options.ChecksPerHour = 100000;
    service_ = std::make_unique<web::RallyService>(*store_, options, [] { return 1800000000; });
    router_ = std::make_unique<web::Router>(web::MakeRouter(*service_));
  }

  // The request goes straight to the router's Dispatch, with the route file's text as the whole
  // body.
  web::Response Score(const std::string& text) {
    web::Request request;
    request.Method = "POST";
    request.Path = "/api/score";
    request.Body = text;
    request.Headers = {{"host", "rally.example"}};
    request.ClientAddress = "192.0.2.1";
    return router_->Dispatch(request);
  }

 private:
  // Members are built from the top down and destroyed from the bottom up: path_ needs dir_ first,
  // and the router, service and store are gone before the folder object is.
  rally::testing::TempDir dir_;
  std::string path_ = dir_.File("rally.sqlite");
  std::unique_ptr<web::RallyStore> store_;
  std::unique_ptr<web::RallyService> service_;
  std::unique_ptr<web::Router> router_;
};

TEST(WebServiceAgreesWithTheModel, InEveryRideTheTotalsAndTheReport) {
  ASSERT_TRUE(web::StartCrypto());
  for (const MapCase& mapCase : AllCases()) {
    SCOPED_TRACE(mapCase.Name);
    const std::vector<WrittenRoute> routes = WrittenRoutes(mapCase);
    if (routes.empty()) continue;
    WebRally rally(mapCase.Map);
    for (const WrittenRoute& route : routes) {
      SCOPED_TRACE("P" + std::to_string(route.Number));
      const web::Response response = rally.Score(route.Text);
      ASSERT_EQ(response.Status, 200);
      const json body = json::parse(response.Body);
      ASSERT_EQ(body["errors"], json::array());
      const std::vector<ModelRide> rides = route.Scored.Rides();
      // This has to be an ASSERT: body is const, and indexing a const JSON array past its end is
      // undefined.
      ASSERT_EQ(body["rides"].size(), rides.size());
      for (std::size_t k = 0; k < rides.size(); ++k) {
        const json& ride = body["rides"][k];
        // The model's label may end in a blank, which the JSON doesn't have; "R " is compared as
        // "R".
        std::string label = ClassLabel(rides[k].Class);
        if (label.back() == ' ') label.pop_back();
        EXPECT_EQ(ride["class"], label);
        // The model's list starts with the station the ride leaves from, while the JSON names only
        // the stations after it: 5, 6, 7 becomes [6, 7].
        EXPECT_EQ(ride["stations"], json(std::vector<std::uint16_t>(rides[k].Stations.begin() + 1,
                                                                    rides[k].Stations.end())));
        EXPECT_EQ(ride["km"], rides[k].Km);
        EXPECT_EQ(ride["counted_km"], rides[k].Counted);
        EXPECT_EQ(ride["points"], rides[k].Points);
      }
      EXPECT_EQ(body["km"], route.Scored.Km());
      EXPECT_EQ(body["counted_km"], route.Scored.Counted());
      EXPECT_EQ(body["points"], route.Scored.Points());
      // route.Text is sent without a bonus line, so the bonus is 0 and the total equals the points
      // even for a participant whose script has a bonus.
      EXPECT_EQ(body["bonus"], 0);
      EXPECT_EQ(body["total"], route.Scored.Points());
      // The lines in UTF-8, back in the file's bytes.
      std::string report;
      // Each line comes without its ending, so CR LF is put back after every one, the last
      // included.
      for (const json& line : body["report"])
        report += Utf8ToKamenicky(line.get<std::string>()) + "\r\n";
      EXPECT_EQ(report, route.Scored.ReportBytes());
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace rally::model
