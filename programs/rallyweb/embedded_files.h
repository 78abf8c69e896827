// Files built into the program, so that it needs nothing beside itself.
#pragma once

#include <string_view>

namespace rally::web::embedded {

std::string_view SampleMap();   // the bundled sample map, for the demo
std::string_view PageScript();  // assets/rallyweb.js
std::string_view PageStyle();   // assets/rallyweb.css

}  // namespace rally::web::embedded
