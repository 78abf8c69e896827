// rallyweb: the rally's web service, where participants send their routes.
#include <csignal>
#include <iostream>

#include "common/standard_options.h"
#include "programs/rallyweb/cli/backup_rally.h"
#include "programs/rallyweb/cli/change_password.h"
#include "programs/rallyweb/cli/command_line.h"
#include "programs/rallyweb/cli/demo_rally.h"
#include "programs/rallyweb/cli/export_rally.h"
#include "programs/rallyweb/cli/init_rally.h"
#include "programs/rallyweb/cli/serve_rally.h"

int main(int argc, char** argv) {
  using namespace rally::web;
  const std::string help = std::string(kUsage) + std::string(kHelp);
  // A standard option ends the program here, before the command line is parsed, with the value
  // returned as exit code.
  if (const auto answered =
          rally::AnswerStandardOption(argc, argv, "rallyweb", help, std::cout, std::cerr))
    return *answered;
  // Writing to a socket or pipe whose reader has gone would otherwise kill the process; now the
  // write fails with EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  const CommandLineResult parsed =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.Chosen) {
    std::cerr << "rallyweb: " << parsed.Error << '\n' << kUsage;
    return kExitUsage;
  }
  // get_if gives null unless the variant holds that type, so one branch at most runs. These four
  // commands return before the stop signals are blocked.
  if (const auto* init = std::get_if<InitOptions>(&*parsed.Chosen))
    return InitRally(*init, std::cout, std::cerr);
  if (const auto* exported = std::get_if<ExportOptions>(&*parsed.Chosen))
    return ExportRally(*exported, std::cout, std::cerr);
  if (const auto* backup = std::get_if<BackupOptions>(&*parsed.Chosen))
    return BackupRally(*backup, std::cout, std::cerr);
  if (const auto* password = std::get_if<PasswordOptions>(&*parsed.Chosen))
    return ChangePassword(*password, std::cout, std::cerr);
  // Before any thread starts, so that every thread inherits the mask and
  // the main thread alone takes the stop signal.
  BlockStopSignals();
  if (const auto* serve = std::get_if<ServeOptions>(&*parsed.Chosen))
    return ServeRally(*serve, std::cout, std::cerr);
  // The demo is what remains. std::get throws std::bad_variant_access for another type, so a new
  // command needs a branch of its own above.
  return DemoRally(std::get<DemoOptions>(*parsed.Chosen), std::cout, std::cerr);
}
