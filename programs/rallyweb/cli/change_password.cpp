/*
 * Sets a new office password for an existing rally. The steps run from the cheapest refusal to the
 * change itself: the crypto library, the database file, the password, then the stores, and each
 * failure returns before the next step.
 */
#include "programs/rallyweb/cli/change_password.h"

#include <sys/stat.h>

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/cli/password_input.h"
#include "programs/rallyweb/office/office_store.h"
#include "programs/rallyweb/security/secrets.h"
#include "programs/rallyweb/store/rally_store.h"
#include "rally/routes/printable_text.h"

namespace rally::web {

int ChangePassword(const PasswordOptions& options, std::ostream& out, std::ostream& err) {
  constexpr std::string_view kProgram = "rallyweb: ";
  const std::string shown = routes::PrintableText(options.Folder);
  // Has to come before HashPassword below, which relies on the library being started.
  if (!StartCrypto()) {
    err << kProgram << "knihovna libsodium se nespustila.\n";
    return kExitFailure;
  }
  const std::string database = options.Folder + "/" + RallyStore::kFileName;
  struct stat info {};
  // Asked before the password, so that nobody types it for nothing.
  if (stat(database.c_str(), &info) != 0) {
    err << kProgram << "složka " << shown << " neobsahuje rally.\n";
    return kExitFailure;
  }
  const std::optional<std::string> password = ReadOfficePassword(options.PasswordFile, err);
  if (!password) return kExitFailure;
  try {
    // Opened before the office's store, so that a database it refuses throws before the password
    // is touched.
    const RallyStore store(database);
    OfficeStore office(database);
    // The office's store receives a hash, not the password itself.
    office.ChangePassword(HashPassword(*password), SystemTime());
  } catch (const StoreError& error) {
    err << kProgram << "složka " << shown << " neobsahuje použitelnou rally: " << error.what()
        << "; heslo zůstává, jaké bylo.\n";
    return kExitFailure;
  }
  out << "Heslo kanceláře je změněno; kdo byl v kanceláři přihlášen, musí se přihlásit znovu.\n";
  return 0;
}

}  // namespace rally::web
