// The office password: from the terminal, typed twice without echo, or from
// the first line of a file (its line end not part of it).
#pragma once

#include <optional>
#include <string>

namespace rally::web {

inline constexpr std::size_t kMinPasswordLength = 8;

struct PasswordInput {
  std::optional<std::string> Password;
  std::string Error;  // Czech, without a line end, when there is no password
};

PasswordInput PasswordFromFile(const std::string& fileName);
PasswordInput PasswordFromTerminal();

}  // namespace rally::web
