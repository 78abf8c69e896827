/*
 * Gets the office password from a file's first line or from the terminal and checks its length.
 * Both ways end in Checked and give a PasswordInput holding either the password or the reason
 * there is none; ReadOfficePassword picks the way and prints that reason. At the terminal Ask runs
 * twice, each time with echo off only while the line is being read.
 */
#include "programs/rallyweb/cli/password_input.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "common/system_error_text.h"
#include "common/unique_fd.h"
#include "common/whole_file.h"

namespace rally::web {

namespace {

PasswordInput Checked(std::string password) {
  // With the minimum of 8, a size of 7 is refused and 8 passes.
  if (password.size() < kMinPasswordLength)
    return {std::nullopt,
            "heslo kanceláře musí mít aspoň " + std::to_string(kMinPasswordLength) + " znaků."};
  return {std::move(password), ""};
}

// Echo off for as long as it lives; the terminal's settings come back
// whatever happens.
class EchoOff {
 public:
  explicit EchoOff(int fd) : fd_(fd) {
    // When the settings cannot be read, active_ stays false and the destructor leaves the terminal
    // alone.
    if (tcgetattr(fd_, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    // TCSAFLUSH also drops input not yet read, so keys pressed before the prompt do not become
    // part of the password.
    active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (active_) tcsetattr(fd_, TCSAFLUSH, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  int fd_;
  termios saved_{};
  bool active_ = false;
};

void Write(int fd, std::string_view text) {
  // write may take only part of the text, so the rest is tried again; on an error the prompt is
  // given up.
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Reads byte by byte so that nothing past the line end is taken from the terminal. End of input
// after some text still gives that text; with none, or on an error, there is no answer.
std::optional<std::string> ReadLine(int fd) {
  std::string line;
  char c;
  while (true) {
    const ssize_t n = read(fd, &c, 1);
    if (n < 0) return std::nullopt;
    if (n == 0) return line.empty() ? std::nullopt : std::optional(line);
    if (c == '\n') return line;
    // Past 4096 bytes the rest of the line is read but not kept, so it cannot spill into the next
    // answer.
    if (line.size() < 4096) line += c;
  }
}

std::optional<std::string> Ask(int fd, std::string_view prompt) {
  Write(fd, prompt);
  std::optional<std::string> answer;
  {
    const EchoOff quiet(fd);
    answer = ReadLine(fd);
  }
  // With echo off the user's own Enter does not show, so the line is ended here, after echo is
  // back.
  Write(fd, "\n");
  if (answer && !answer->empty() && answer->back() == '\r') answer->pop_back();
  return answer;
}

}  // namespace

PasswordInput PasswordFromFile(const std::string& fileName) {
  std::string text;
  if (const int error = ReadWholeFile(fileName, text))
    return {std::nullopt,
            "nelze přečíst soubor s heslem " + fileName + ": " + SystemErrorTextUtf8(error) + "."};
  // Without a line end find gives npos and the whole text is the line. "tajneheslo\r\n" gives
  // "tajneheslo" once the carriage return is dropped below.
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return Checked(std::move(line));
}

PasswordInput PasswordFromTerminal() {
  // The controlling terminal is opened by name, so the question works even when standard input or
  // output is redirected.
  const UniqueFd tty(open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY));
  if (!tty.Valid())
    return {std::nullopt, "není terminál, kde se zeptat na heslo; zadejte --password-file SOUBOR."};
  const auto first = Ask(tty.Get(), "Heslo kanceláře: ");
  if (!first) return {std::nullopt, "heslo nebylo zadáno."};
  const auto second = Ask(tty.Get(), "Heslo kanceláře znovu: ");
  if (!second || *second != *first) return {std::nullopt, "hesla se neshodují."};
  return Checked(*first);
}

std::optional<std::string> ReadOfficePassword(const std::optional<std::string>& passwordFile,
                                              std::ostream& err) {
  PasswordInput input = passwordFile ? PasswordFromFile(*passwordFile) : PasswordFromTerminal();
  if (!input.Password) err << "rallyweb: " << input.Error << '\n';
  return std::move(input.Password);
}

}  // namespace rally::web
