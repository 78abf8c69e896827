/*
 * Compares the sole argument with two fixed spellings, writes the matching text and turns the
 * state of the output stream into an exit status.
 */
#include "common/standard_options.h"

#include <string>

namespace rally {

std::string_view SuiteVersion() {
  return RALLY_VERSION;
}

std::string VersionLine(std::string_view programName) {
  return std::string(programName) + " (rally-suite) " + std::string(SuiteVersion()) + "\n";
}

std::optional<int> AnswerStandardOption(int argc, const char* const* argv,
                                        std::string_view programName, std::string_view helpText,
                                        std::ostream& out, std::ostream& err) {
  if (argc != 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help")
    out << helpText;
  else if (option == "--version")
    out << VersionLine(programName);
  else
    return std::nullopt;
  // Flushing first brings a delayed write error, such as a full disk behind a redirect, into the
  // stream state tested next.
  out.flush();
  if (out) return 0;
  err << programName << ": nelze zapsat na standardní výstup\n";
  return 1;
}

}  // namespace rally
