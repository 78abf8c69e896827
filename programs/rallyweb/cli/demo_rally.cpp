/*
 * Builds a complete rally in a fresh temporary folder and serves it until the server stops. The
 * sample map and a generated password go into the settings, MakeRallyFolder writes the database
 * from them, and ServeRally runs on the same folder. The folder object lives in DemoRally's frame,
 * so it outlasts the server and is removed on the returns that follow its creation.
 */
#include "programs/rallyweb/cli/demo_rally.h"

#include <cstdlib>
#include <filesystem>

#include "common/system_error_text.h"
#include "programs/rallyweb/cli/init_rally.h"
#include "programs/rallyweb/cli/serve_rally.h"
#include "programs/rallyweb/embedded_files.h"
#include "programs/rallyweb/security/secrets.h"
#include "programs/rallyweb/store/rally_store.h"

namespace rally::web {

namespace {

// A folder of its own under $TMPDIR, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/rallyweb-demo-XXXXXX";
    // mkdtemp fills in the X's in place and makes the folder for the owner alone. On failure path_
    // stays empty, which DemoRally tests and the destructor skips.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    // With an error code remove_all reports a failed removal there rather than throwing it out of
    // the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the original still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

int DemoRally(const DemoOptions& options, std::ostream& out, std::ostream& err) {
  if (!StartCrypto()) {
    err << "rallyweb: knihovna libsodium se nespustila.\n";
    return kExitFailure;
  }
  const TemporaryFolder folder;
  if (folder.Path().empty()) {
    err << "rallyweb: nelze založit dočasnou složku: " << SystemErrorTextUtf8(errno) << ".\n";
    return kExitFailure;
  }
  // Only the hash is stored, so the password has to be printed below or nobody could sign in.
  const std::string password = NewToken().substr(0, 16);
  RallySettings settings;
  settings.Title = "Ukázková rally";
  settings.MapBytes = std::string(embedded::SampleMap());
  settings.MapName = "sample.map";
  settings.PasswordHash = HashPassword(password);
  // The folder exists already; MakeRallyFolder accepts that and refuses only one with a database
  // in it.
  if (const int status = MakeRallyFolder(folder.Path(), settings, err)) return status;
  out << "rallyweb: ukázková rally ve složce " << folder.Path()
      << " (po skončení se smaže)\nrallyweb: heslo kanceláře: " << password << '\n';
  ServeOptions serve;
  serve.Folder = folder.Path();
  serve.Listen = options.Listen;
  return ServeRally(serve, out, err);
}

}  // namespace rally::web
