/*
 * Checks how participants' names become file names. RouteFileStem turns one name into a stem of
 * plain letters, digits and dashes, falling back to a fixed word when nothing usable is left.
 * RouteFileNames then numbers the stems that collide.
 */
#include "programs/rallyweb/office_ops/route_file_names.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

TEST(RouteFileNames, ANameBecomesLettersAndDigitsJoinedByDashes) {
  const std::pair<std::string, std::string> cases[] = {
      {"Jana Nováková", "jana-novakova"},
      {"  ŽLUŤOUČKÝ kůň  ", "zlutoucky-kun"},
      {"Petr <b>Tučný</b>", "petr-b-tucny-b"},
      {"../../etc/passwd", "etc-passwd"},
      {"O'Brien-Smith 3.", "o-brien-smith-3"},
      {"Straße", "strasse"},         // folded as words are compared
      {"", "ucastnik"},              // no name line
      {"Иван", "ucastnik"},          // no letter of the Latin script
      {"\x01\xff\xfe", "ucastnik"},  // control and malformed bytes
      {std::string(100, 'a'), std::string(kMaxRouteFileStem, 'a')},
  };
  for (const auto& [name, stem] : cases) EXPECT_EQ(RouteFileStem(name), stem) << name;
}

// JANA does not get jana-2, because "Jana 2" further down has that stem by itself; it gets jana-3,
// and jána the next free number, 4. The results stay in the order of the names.
TEST(RouteFileNames, EachParticipantGetsANameOfItsOwn) {
  EXPECT_EQ(RouteFileNames({"Jana", "Petr", "JANA", "Jana 2", "jána"}),
            (std::vector<std::string>{"jana.trasa", "petr.trasa", "jana-3.trasa", "jana-2.trasa",
                                      "jana-4.trasa"}));
  // A name that really gives the fallback stem is numbered along with the empty ones.
  EXPECT_EQ(RouteFileNames({"", "", "Účastník"}),
            (std::vector<std::string>{"ucastnik.trasa", "ucastnik-2.trasa", "ucastnik-3.trasa"}));
}

}  // namespace
}  // namespace rally::web
