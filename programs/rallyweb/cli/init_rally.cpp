/*
 * Makes the data folder of a new rally. NewRallySettings turns the options into checked settings
 * and MakeRallyFolder stores them in a new database; InitRally joins the two and asks for the
 * password first. Nothing is created on disk until the password, title, map and deadline have
 * passed. The password is hashed in NewRallySettings, so its caller must have run StartCrypto
 * before.
 */
#include "programs/rallyweb/cli/init_rally.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/system_error_text.h"
#include "common/whole_file.h"
#include "programs/rallyweb/app/deadline.h"
#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/cli/password_input.h"
#include "programs/rallyweb/security/field_checks.h"
#include "programs/rallyweb/security/secrets.h"
#include "rally/map/map_file.h"
#include "rally/routes/printable_text.h"
#include "rally/scoring/participant.h"

namespace rally::web {

namespace {

constexpr std::string_view kProgram = "rallyweb: ";
constexpr std::size_t kMaxTitleCharacters = 200;

std::string Shown(const std::string& name) {
  return routes::PrintableText(name);
}

}  // namespace

std::optional<RallySettings> NewRallySettings(const InitOptions& options,
                                              const std::string& password, std::ostream& err) {
  RallySettings settings;
  if (const auto fault = OneLineFault(options.Title, kMaxTitleCharacters, "Název rally")) {
    err << kProgram << *fault << '\n';
    return std::nullopt;
  }
  settings.Title = options.Title;
  // The result is an error number, 0 for success; the bytes land directly in the settings.
  if (const int error = ReadWholeFile(options.MapFile, settings.MapBytes)) {
    err << kProgram << "nelze přečíst mapu " << Shown(options.MapFile) << ": "
        << SystemErrorTextUtf8(error) << ".\n";
    return std::nullopt;
  }
  // The table decoded here is thrown away; the settings keep the raw bytes, and the decoding only
  // proves that they can be loaded later.
  if (DecodeMap(settings.MapBytes, scoring::kScorerCapacity).Status != MapLoadStatus::Loaded) {
    err << kProgram << "mapa " << Shown(options.MapFile)
        << " má víc stanic, než program dovede zpracovat.\n";
    return std::nullopt;
  }
  // Keeps what follows the last slash: "mapy/praha.map" gives "praha.map". Without a slash rfind
  // gives npos, npos + 1 wraps to 0 and the whole name stays.
  settings.MapName = options.MapFile.substr(options.MapFile.rfind('/') + 1);
  if (options.Deadline) {
    settings.Deadline = ParseDeadline(*options.Deadline);
    if (!settings.Deadline) {
      err << kProgram << "uzávěrka " << Shown(*options.Deadline)
          << " nemá tvar YYYY-MM-DDTHH:MM (případně s posunem, např. +01:00).\n";
      return std::nullopt;
    }
    // A deadline in the past is a warning and not a refusal, so the rally is still made.
    if (*settings.Deadline <= SystemTime())
      err << kProgram << "varování: uzávěrka " << DeadlineText(*settings.Deadline)
          << " už minula; trasy nepůjde posílat.\n";
  }
  settings.PasswordHash = HashPassword(password);
  return settings;
}

int MakeRallyFolder(const std::string& folder, const RallySettings& settings, std::ostream& err) {
  // An existing folder is fine, as the demo passes one it has just made. Mode 0750 lets the owner
  // write, the group read, and keeps others out.
  if (mkdir(folder.c_str(), 0750) != 0 && errno != EEXIST) {
    err << kProgram << "nelze založit složku " << Shown(folder) << ": "
        << SystemErrorTextUtf8(errno) << ".\n";
    return kExitFailure;
  }
  const std::string database = folder + "/" + RallyStore::kFileName;
  struct stat info {};
  // An early refusal that spares the work of building a database; the link below is what finally
  // decides.
  if (stat(database.c_str(), &info) == 0) {
    err << kProgram << "složka " << Shown(folder) << " už obsahuje rally; nepřepíšu ji.\n";
    return kExitFailure;
  }
  // Made under another name and renamed, so that a failure leaves no half
  // rally behind.
  const std::string partial = database + ".nova";
  // An interrupted earlier run may have left its partial file, which must not get in the way of
  // Create.
  std::remove(partial.c_str());
  try {
    RallyStore::Create(partial, settings);
  } catch (const StoreError& error) {
    std::remove(partial.c_str());
    err << kProgram << "nelze zapsat databázi: " << error.what() << ".\n";
    return kExitFailure;
  }
  // Unlike rename, link fails with EEXIST when the target exists, so a database that appeared
  // since the check above is not replaced.
  if (link(partial.c_str(), database.c_str()) != 0) {
    // Saved at once, because the removal on the next line may change errno.
    const int error = errno;
    std::remove(partial.c_str());
    err << kProgram
        << (error == EEXIST ? "složka " + Shown(folder) + " už obsahuje rally"
                            : "nelze zapsat databázi: " + SystemErrorTextUtf8(error))
        << ".\n";
    return kExitFailure;
  }
  // Both names now lead to the same file; removing the partial one leaves the database under its
  // proper name.
  std::remove(partial.c_str());
  return 0;
}

int InitRally(const InitOptions& options, std::ostream& out, std::ostream& err) {
  // libsodium has to be initialised before NewRallySettings hashes the password.
  if (!StartCrypto()) {
    err << kProgram << "knihovna libsodium se nespustila.\n";
    return kExitFailure;
  }
  const std::optional<std::string> password = ReadOfficePassword(options.PasswordFile, err);
  if (!password) return kExitFailure;
  const std::optional<RallySettings> settings = NewRallySettings(options, *password, err);
  if (!settings) return kExitFailure;
  if (const int status = MakeRallyFolder(options.Folder, *settings, err)) return status;
  out << "Rally „" << routes::PrintableText(settings->Title) << "“ je připravena ve složce "
      << Shown(options.Folder) << ".\nSpusťte ji: rallyweb serve " << Shown(options.Folder) << '\n';
  return 0;
}

}  // namespace rally::web
