/*
 * Joins folder and name, adding a slash only if needed; "." and an empty folder add nothing.
 */
#include "programs/vysledky/output_names.h"

namespace rally::vysledky {

std::string InFolder(const std::string& folder, std::string_view name) {
  if (folder.empty() || folder == ".") return std::string(name);
  return (folder.ends_with('/') ? folder : folder + "/") + std::string(name);
}

}  // namespace rally::vysledky
