// A folder of files that appears whole or not at all: the files are written
// into a hidden folder beside it, brought to the disk with one sync, and the
// folder renamed into place. The place must be free or an empty folder. A
// name may hold one folder ("vyrazeni/jana.trasa").
#pragma once

#include <string>
#include <vector>

#include "programs/rallyweb/office_ops/rally_export.h"

namespace rally::web {

// Returns "" or a Czech message (without its full stop) of why nothing was
// made.
std::string WriteWholeFolder(const std::string& folder, const std::vector<NamedFile>& files);

}  // namespace rally::web
