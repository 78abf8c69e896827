// A fresh folder under the system's temporary folder, removed with all its
// files when the test ends; names are relative to it.
#pragma once

#include <string>
#include <string_view>

#include "common/tests/test_support.h"

namespace rally::editor::testing {

class TempFolder {
 public:
  std::string Path(std::string_view name) const { return Dir.File(name); }
  // Writes a file of exactly these bytes and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string path = Path(name);
    rally::testing::WriteFileBytes(path, bytes);
    return path;
  }
  std::string Read(std::string_view name) const {
    return rally::testing::ReadFileBytes(Path(name));
  }

 private:
  rally::testing::TempDir Dir;
};

}  // namespace rally::editor::testing
