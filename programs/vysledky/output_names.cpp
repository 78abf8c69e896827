#include "programs/vysledky/output_names.h"

namespace rally::vysledky {

std::string RideReportName(std::string_view routeFile) {
  while (routeFile.size() > 1 && routeFile.back() == '/') routeFile.remove_suffix(1);
  const std::size_t slash = routeFile.rfind('/');
  std::string_view base = slash == std::string_view::npos ? routeFile : routeFile.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  // A leading dot is part of the name, not an extension.
  if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
  return std::string(base) + std::string(kRideReportSuffix);
}

std::string InFolder(const std::string& folder, std::string_view name) {
  if (folder.empty() || folder == ".") return std::string(name);
  return (folder.ends_with('/') ? folder : folder + "/") + std::string(name);
}

}  // namespace rally::vysledky
