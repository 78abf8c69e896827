// A small map for the route tests.
#pragma once

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally::routes::testing {

// 1 Praha hl. n. -V 20- 2 Úvaly -V 13- 3 Český Brod -V 12- 4 Lysá; 5 is a
// second "Lysá" without links; 6 Chlumec knows a link north to Praha that
// Praha does not; 7 Kolín has a slot towards Úvaly with no distance.
inline StationTable RouteTestMap() {
  using rally::testing::MakeStation;
  auto station = [](std::string_view name, std::string_view abbreviation,
                    std::initializer_list<rally::testing::TestLink> links) {
    StationRecord record = MakeStation(Utf8ToKamenicky(name), links);
    record.SetAbbreviation(Utf8ToKamenicky(abbreviation));
    return record;
  };
  return rally::testing::MakeTable({
      station("Praha hl. n.", "Praha", {{3, 2, 20}}),
      station("Úvaly", "Úvaly", {{3, 3, 13}, {7, 1, 20}}),
      station("Český Brod", "Č.Brod", {{3, 4, 12}, {7, 2, 13}}),
      station("Lysá", "Lysá", {{7, 3, 12}}),
      station("Lysá", "L2", {}),
      station("Chlumec", "Chl", {{1, 1, 30}}),
      station("Kolín", "", {{2, 2, 0}}),
  });
}

}  // namespace rally::routes::testing
