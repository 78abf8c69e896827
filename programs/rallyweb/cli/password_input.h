// The office password: from the terminal, typed twice without echo, or from
// the first line of a file (its line end not part of it).
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace rally::web {

inline constexpr std::size_t kMinPasswordLength = 8;

struct PasswordInput {
  std::optional<std::string> Password;
  std::string Error;  // Czech, without a line end, when there is no password
};

PasswordInput PasswordFromFile(const std::string& fileName);
PasswordInput PasswordFromTerminal();

// From the file when one is named, else from the terminal; nothing, and
// why written to err, when there is no password.
std::optional<std::string> ReadOfficePassword(const std::optional<std::string>& passwordFile,
                                              std::ostream& err);

}  // namespace rally::web
