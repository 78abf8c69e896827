/*
 * Builds the export in a temporary folder next to its destination and renames it into place as the
 * last step that can fail. WriteWholeFolder first checks the destination with Unfit, then fills
 * the temporary folder under the guard of PartialFolder. An early return on an error therefore
 * removes what was written so far.
 */
#include "programs/rallyweb/office_ops/export_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/atomic_file.h"
#include "common/process_umask.h"
#include "common/system_error_text.h"
#include "common/unique_fd.h"
#include "rally/routes/printable_text.h"

namespace rally::web {

namespace {

// Removes the folder being made unless it was renamed into place.
class PartialFolder {
 public:
  explicit PartialFolder(std::string path) : path_(std::move(path)) {}
  ~PartialFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  PartialFolder(const PartialFolder&) = delete;
  PartialFolder& operator=(const PartialFolder&) = delete;
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

// "a/b" gives "a", "/a" gives "/" and a bare "a" gives ".".
std::string Parent(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : folder.substr(0, slash);
}

// Why the folder cannot take the export, or "".
std::string Unfit(const std::string& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0)
    return errno == ENOENT ? "" : "nelze použít " + SystemErrorTextUtf8(errno);
  if (!S_ISDIR(info.st_mode)) return "to není složka";
  std::error_code error;
  if (!std::filesystem::is_empty(folder, error) || error)
    return "složka není prázdná; zvolte novou nebo prázdnou";
  return "";
}

std::string Failure(const std::string& what, int error) {
  return what + ": " + SystemErrorTextUtf8(error);
}

}  // namespace

std::string WriteWholeFolder(const std::string& folderName, const std::vector<NamedFile>& files) {
  // With its slash kept, "a/b/" would have "a/b" for a parent, and the temporary folder would land
  // inside the destination.
  std::string folder = folderName;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::string shown = routes::PrintableText(folder);
  if (const std::string unfit = Unfit(folder); !unfit.empty()) return shown + ": " + unfit;

  // Made in the destination's parent because rename cannot cross file systems. mkdtemp writes the
  // actual name over the X's, so partialName holds it from then on.
  std::string partialName = Parent(folder) + "/.vyvoz-XXXXXX";
  if (!mkdtemp(partialName.data())) return Failure("nelze založit složku vedle " + shown, errno);
  PartialFolder partial(partialName);
  for (const NamedFile& file : files) {
    // The second file of a subfolder finds it already made, hence EEXIST is no failure.
    const std::size_t slash = file.Name.find('/');
    if (slash != std::string::npos &&
        mkdir((partialName + "/" + file.Name.substr(0, slash)).c_str(), 0777) != 0 &&
        errno != EEXIST)
      return Failure("nelze založit složku " + routes::PrintableText(file.Name.substr(0, slash)),
                     errno);
    if (const int error = WriteFileAtomically(partialName + "/" + file.Name, file.Bytes,
                                              WriteDurability::ToSystem))
      return Failure("nelze zapsat " + routes::PrintableText(file.Name), error);
  }

  // mkdtemp's folder is the owner's alone; the export is as any new folder.
  const UniqueFd made(open(partialName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A umask of 022 gives 0755. The sync comes before the rename, so the final name does not appear
  // ahead of the contents on disk.
  if (!made.Valid() || fchmod(made.Get(), 0777 & ~ProcessUmask()) != 0 || syncfs(made.Get()) != 0)
    return Failure("nelze zapsat složku " + shown, errno);
  // Over an empty folder too; a folder filled meanwhile stays as it is.
  if (rename(partialName.c_str(), folder.c_str()) != 0)
    return Failure("nelze zapsat složku " + shown, errno);
  partial.Keep();
  // Syncs the directory entry that the rename changed. The export is already in place, so a
  // failure here is not reported.
  const UniqueFd parent(open(Parent(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.Valid()) fsync(parent.Get());
  return "";
}

}  // namespace rally::web
