// A checked route as the API gives it:
//   {"errors": [{"line", "column", "message"}], "name",
//    "start": {"number", "name"} or null,
//    "rides": [{"class", "stations", "km", "counted_km", "points"}],
//    "km", "counted_km", "points", "bonus", "total", "report": [lines]}
#pragma once

#include <nlohmann/json.hpp>

#include "programs/rallyweb/scoring/route_check.h"
#include "rally/scoring/train_kind.h"

namespace rally::web {

// "Os", "Sp" or "R", as a route file writes the class.
std::string ClassWord(scoring::TrainKind train);

nlohmann::json RouteCheckJson(const RouteCheck& check, const RallyMap& map);

}  // namespace rally::web
