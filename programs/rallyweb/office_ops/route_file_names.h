// The file names under which participants' routes leave the rally (the
// export's folder, the office's zip): safe on every system and in every
// archive, unique, and recognisably the participant's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rally::web {

inline constexpr std::string_view kRouteFileSuffix = ".trasa";
// For a name with nothing left to show ("", or letters of no Latin script).
inline constexpr std::string_view kNamelessRoute = "ucastnik";
inline constexpr std::size_t kMaxRouteFileStem = 60;

// Lower-case ASCII letters and digits of the name, accents dropped, words
// joined by '-': "Jana Nováková" gives "jana-novakova".
std::string RouteFileStem(std::string_view utf8Name);

// One name a participant, in the order given, each ending in ".trasa";
// a stem taken already gets "-2", "-3" ... (the first comer keeps it bare).
std::vector<std::string> RouteFileNames(const std::vector<std::string>& utf8Names);

}  // namespace rally::web
