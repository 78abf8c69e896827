// A fresh folder under the system's temporary folder, removed with all its
// files when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rally::editor::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(std::string_view name) const;
  // Writes a file of exactly these bytes and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace rally::editor::testing
