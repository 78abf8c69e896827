// `--help` and `--version`, which every program of the suite answers when
// one of them is its only argument.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace rally {

// The suite's version, the same for every program.
std::string_view SuiteVersion();

// "NAME (rally-suite) VERSION", the answer to `--version`.
std::string VersionLine(std::string_view programName);

// When the command line is `NAME --help` or `NAME --version` and nothing
// else, writes the help text or the version line to `out` and returns the
// exit status: 0, or 1 (with a line on `err`) when `out` cannot be written.
// Any other command line gets nothing, and the program goes on as ever.
std::optional<int> AnswerStandardOption(int argc, const char* const* argv,
                                        std::string_view programName, std::string_view helpText,
                                        std::ostream& out, std::ostream& err);

}  // namespace rally
