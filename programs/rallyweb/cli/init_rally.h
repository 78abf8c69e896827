// rallyweb init: makes a rally's data folder.
#pragma once

#include <ostream>
#include <string>

#include "programs/rallyweb/cli/command_line.h"
#include "programs/rallyweb/store/rally_store.h"

namespace rally::web {

// The settings of a new rally checked: the map's bytes read and loadable,
// the title fit, the deadline read (a warning on `err` for one in the past).
// Nothing on failure, with the message on `err`.
std::optional<RallySettings> NewRallySettings(const InitOptions& options,
                                              const std::string& password, std::ostream& err);

// Writes the database into the folder (made when missing) whole or not at
// all; refuses a folder that holds a rally already.
int MakeRallyFolder(const std::string& folder, const RallySettings& settings, std::ostream& err);

int InitRally(const InitOptions& options, std::ostream& out, std::ostream& err);

}  // namespace rally::web
