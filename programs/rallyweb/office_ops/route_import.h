// Route files that came by post or e-mail, taken in by the office as
// submissions: files one by one or in zip archives, each checked against
// the map as vysledky checks a route file, with its errors and places. A
// route with errors is taken too, for the office to mend; what is no route
// at all is not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/rallyweb/office_ops/rally_export.h"
#include "rally/map/map_file.h"

namespace rally::web {

struct ImportedRoute {
  std::string FileName;  // as uploaded, or its path in the archive
  std::string Name;      // the participant's, as the route gives it
  // As kept: the file's text, a sound route's Bonifikace line taken out
  // into Bonus (the office's field).
  std::string Text;
  std::int64_t Bonus = 0;
  std::vector<std::string> Errors;  // vysledky's: "jana.trasa, řádek 4, sloupec 12: ..."
};

struct ImportPlan {
  std::vector<ImportedRoute> Routes;  // in the order given
  std::vector<std::string> Refused;   // "soubor: why", Czech
};

ImportPlan PlanImport(const std::vector<NamedFile>& uploads, const StationTable& map);

}  // namespace rally::web
