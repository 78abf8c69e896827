// Which file a name stands for, so that an output never replaces an input.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace rally {

using FileIdentity = std::pair<dev_t, ino_t>;

// The file the name leads to (through symbolic links), or nothing when
// there is none.
std::optional<FileIdentity> IdentityOf(const std::string& fileName);
inline FileIdentity IdentityOf(const struct stat& st) {
  return {st.st_dev, st.st_ino};
}

// Whether the name leads (through symbolic links) to a folder.
bool IsFolder(const std::string& name);

// The files a run reads (the map, the route files); none may be written.
class InputFiles {
 public:
  // False when the file is one of them already; a name that leads to no
  // file is taken as new.
  bool Add(const std::string& fileName);
  bool Holds(const FileIdentity& file) const { return files_.count(file) > 0; }

 private:
  std::set<FileIdentity> files_;
};

}  // namespace rally
