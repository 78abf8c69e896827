// The route files named on the command line: files as they are, folders as
// the *.trasa files directly inside them.
#pragma once

#include <string>
#include <vector>

#include "common/file_identity.h"

namespace rally::vysledky {

struct RouteSources {
  std::vector<std::string> Files;   // in the order given; a folder's in name order
  std::vector<std::string> Errors;  // Czech, UTF-8: a folder that cannot be read or holds no route
};

inline constexpr std::string_view kRouteFileExtension = ".trasa";

// Each file found is added to `inputs`; one that is there already (named
// twice, or through a folder too) is left out.
RouteSources FindRouteFiles(const std::vector<std::string>& named, InputFiles& inputs);

}  // namespace rally::vysledky
