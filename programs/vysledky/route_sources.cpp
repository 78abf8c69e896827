/*
 * Expands the routes named by the user into one list of files without duplicates. Folders are
 * listed one level deep and sorted, while other names pass through unchecked, to fail later when
 * read. Folder errors are collected rather than thrown, so that the caller can report all of them
 * and then decide whether to go on.
 */
#include "programs/vysledky/route_sources.h"

#include <algorithm>
#include <filesystem>

#include "common/system_error_text.h"
#include "rally/routes/printable_text.h"

namespace rally::vysledky {

namespace {

// The *.trasa files of the folder, in byte order of their names; hidden
// files are left out.
std::vector<std::string> FolderRoutes(const std::string& folder, std::vector<std::string>& errors) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  // The error code is checked before the iterator is used again, so a listing that breaks off
  // halfway ends the loop.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.') || !name.ends_with(kRouteFileExtension)) continue;
    std::error_code typeError;
    // If the type cannot be found out, the entry stays in, and reading it will show the trouble.
    if (it->is_directory(typeError)) continue;
    names.push_back(name);
  }
  // Names found before the failure are dropped: part of a folder must not pass for the whole.
  if (error) {
    errors.push_back(routes::PrintableText(folder) +
                     ": Nelze přečíst složku: " + SystemErrorTextUtf8(error.value()) + ".");
    return {};
  }
  if (names.empty())
    errors.push_back(routes::PrintableText(folder) + ": Ve složce není žádná trasa (soubor *" +
                     std::string(kRouteFileExtension) + ").");
  // A directory is listed in no fixed order; sorting makes repeated runs take the routes in the
  // same order.
  std::sort(names.begin(), names.end());
  const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
  for (std::string& name : names) name = prefix + name;
  return names;
}

}  // namespace

RouteSources FindRouteFiles(const std::vector<std::string>& named, InputFiles& inputs) {
  RouteSources sources;
  auto add = [&](const std::string& file) {
    if (inputs.Add(file)) sources.Files.push_back(file);
  };
  for (const std::string& name : named) {
    if (IsFolder(name)) {
      for (const std::string& file : FolderRoutes(name, sources.Errors)) add(file);
    } else {
      add(name);  // a file that is missing is reported when it is read
    }
  }
  return sources;
}

}  // namespace rally::vysledky
