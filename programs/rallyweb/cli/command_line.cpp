/*
 * Turns the words of the command line into the options of one command, or into one line saying
 * what is wrong. ParseCommandLine picks the parser by the first word, and that parser walks the
 * rest through Arguments until none are left. The first mistake ends the walk, and missing parts
 * are looked for only after it. Nothing here opens a file or reads a deadline or an address: such
 * values are passed on as typed.
 */
#include "programs/rallyweb/cli/command_line.h"

#include <limits>

#include "common/numbers.h"

namespace rally::web {

namespace {

// Walks the arguments after the command's name: options with their values
// and the positional ones.
class Arguments {
 public:
  // Keeps a reference, so the vector must outlive this object. In return, an argument held by
  // reference stays valid while Value moves on.
  Arguments(const std::vector<std::string>& args) : args_(args) {}

  bool Done() const { return next_ >= args_.size(); }
  // Does not check the end: call it only while Done is false.
  const std::string& Take() { return args_[next_++]; }
  std::optional<std::string> Value(const std::string& option, std::string& error) {
    if (Done()) {
      error = "u volby " + option + " chybí hodnota.";
      return std::nullopt;
    }
    // Takes the next word whatever it looks like, so in "--map --title" the map is "--title".
    return Take();
  }

 private:
  const std::vector<std::string>& args_;
  // Skips the command's own name at index 0.
  std::size_t next_ = 1;
};

// A whole number from 1 to 1000000000, or nothing; zero is refused, so no limit or interval can be
// 0.
std::optional<std::size_t> Count(const std::string& text) {
  const auto value = ParseWholeNumber(text);
  if (!value || *value < 1 || *value > 1000000000) return std::nullopt;
  return static_cast<std::size_t>(*value);
}

// A year in minutes, and as many backups.
constexpr std::size_t kMaxBackupSetting = 525600;

CommandLineResult Failed(std::string error) {
  return {std::nullopt, std::move(error)};
}

CommandLineResult ParseInit(Arguments& args) {
  InitOptions options;
  std::string error;
  std::vector<std::string> positional;
  while (!args.Done()) {
    const std::string& arg = args.Take();
    // An option given twice keeps its last value.
    if (arg == "--map" || arg == "--title" || arg == "--deadline" || arg == "--password-file") {
      const std::optional<std::string> value = args.Value(arg, error);
      if (!value) return Failed(error);
      if (arg == "--map")
        options.MapFile = *value;
      else if (arg == "--title")
        options.Title = *value;
      else if (arg == "--deadline")
        options.Deadline = *value;
      else
        options.PasswordFile = *value;
    } else if (arg.starts_with("-") && arg != "-") {
      return Failed("neznámá volba " + arg + ".");
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 1) return Failed("init chce právě jednu složku rally.");
  // An empty value counts as missing: --map "" ends here too.
  if (options.MapFile.empty()) return Failed("chybí mapa (--map MAPA).");
  if (options.Title.empty()) return Failed("chybí název rally (--title NÁZEV).");
  options.Folder = positional.front();
  return {options, ""};
}

CommandLineResult ParseServe(Arguments& args) {
  ServeOptions options;
  std::string error;
  std::vector<std::string> positional;
  while (!args.Done()) {
    const std::string& arg = args.Take();
    if (arg == "--behind-proxy") {
      options.BehindProxy = true;
    } else if (arg == "--listen") {
      const auto value = args.Value(arg, error);
      if (!value) return Failed(error);
      options.Listen = *value;
    } else if (arg == "--submissions-per-hour" || arg == "--checks-per-hour") {
      const auto value = args.Value(arg, error);
      if (!value) return Failed(error);
      // Text that is no number and a number out of range get the same message, which names the
      // range Count keeps.
      const auto count = Count(*value);
      if (!count) return Failed("volba " + arg + " chce celé číslo od 1 do 1000000000.");
      (arg == "--checks-per-hour" ? options.ChecksPerHour : options.SubmissionsPerHour) = *count;
    } else if (arg == "--backup-every" || arg == "--keep-backups") {
      const auto value = args.Value(arg, error);
      if (!value) return Failed(error);
      const auto count = Count(*value);
      // Count alone would let through up to 1000000000; this narrows it, so 525600 passes and
      // 525601 does not.
      if (!count || *count > kMaxBackupSetting)
        return Failed("volba " + arg + " chce celé číslo od 1 do " +
                      std::to_string(kMaxBackupSetting) + ".");
      if (arg == "--backup-every")
        options.BackupEveryMinutes = *count;
      else
        options.KeepBackups = *count;
    } else if (arg.starts_with("-") && arg != "-") {
      return Failed("neznámá volba " + arg + ".");
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 1) return Failed("serve chce právě jednu složku rally.");
  options.Folder = positional.front();
  return {options, ""};
}

CommandLineResult ParseDemo(Arguments& args) {
  DemoOptions options;
  std::string error;
  while (!args.Done()) {
    const std::string& arg = args.Take();
    // The demo takes no folder, so a plain name is refused just like an unknown option.
    if (arg != "--listen") return Failed("demo nezná " + arg + ".");
    const auto value = args.Value(arg, error);
    if (!value) return Failed(error);
    options.Listen = *value;
  }
  return {options, ""};
}

// Two folders or files named, and nothing else: export and backup.
CommandLineResult ParseTwoNames(Arguments& args, const std::string& command,
                                const std::string& what) {
  std::vector<std::string> positional;
  while (!args.Done()) {
    const std::string& arg = args.Take();
    if (arg.starts_with("-") && arg != "-") return Failed(command + " nezná " + arg + ".");
    positional.push_back(arg);
  }
  if (positional.size() != 2) return Failed(command + " chce " + what + ".");
  // Any command but export yields BackupOptions, so a third command parsed here needs a case of
  // its own. The names are taken by position: the rally's folder first, then the target.
  if (command == "export") return {ExportOptions{positional[0], positional[1]}, ""};
  return {BackupOptions{positional[0], positional[1]}, ""};
}

// Without --password-file the option stays unset, which is no error here; whoever runs the command
// then decides where the password comes from.
CommandLineResult ParsePassword(Arguments& args) {
  PasswordOptions options;
  std::string error;
  std::vector<std::string> positional;
  while (!args.Done()) {
    const std::string& arg = args.Take();
    if (arg == "--password-file") {
      const auto value = args.Value(arg, error);
      if (!value) return Failed(error);
      options.PasswordFile = *value;
    } else if (arg.starts_with("-") && arg != "-") {
      return Failed("neznámá volba " + arg + ".");
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 1) return Failed("password chce právě jednu složku rally.");
  options.Folder = positional.front();
  return {options, ""};
}

}  // namespace

// The program's own name must already be gone from args, as args[0] is taken for the command.
// --help and --version are not known here and would end as unknown commands, so the caller answers
// them first.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty())
    return Failed("chybí příkaz (init, serve, demo, export, backup nebo password).");
  // Safe from an empty vector only because of the return above: Arguments starts at index 1.
  Arguments rest(args);
  if (args[0] == "init") return ParseInit(rest);
  if (args[0] == "serve") return ParseServe(rest);
  if (args[0] == "demo") return ParseDemo(rest);
  if (args[0] == "export") return ParseTwoNames(rest, "export", "složku rally a výstupní složku");
  if (args[0] == "backup") return ParseTwoNames(rest, "backup", "složku rally a soubor zálohy");
  if (args[0] == "password") return ParsePassword(rest);
  return Failed("neznámý příkaz " + args[0] +
                " (init, serve, demo, export, backup nebo password).");
}

}  // namespace rally::web
