// Where the editor looks for its help topics file, in order: the current
// directory, the folder of the running program (so a build tree works), the
// data folder beside it (an installation under any prefix), and the folder
// it was installed to.
#pragma once

#include <string>
#include <vector>

namespace rally::editor {

inline constexpr const char* kHelpFileName = "zorvanek.hlp";

std::vector<std::string> HelpFileCandidates();

}  // namespace rally::editor
