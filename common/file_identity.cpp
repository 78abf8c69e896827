/*
 * Turns names into device and inode pairs with stat, so two names of one file compare equal.
 */
#include "common/file_identity.h"

#include <sys/stat.h>

namespace rally {

std::optional<FileIdentity> IdentityOf(const std::string& fileName) {
  struct stat st;
  if (::stat(fileName.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

bool IsFolder(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool InputFiles::Add(const std::string& fileName) {
  const auto identity = IdentityOf(fileName);
  // A name without a file is not stored, so repeats give true.
  return !identity || files_.insert(*identity).second;
}

}  // namespace rally
