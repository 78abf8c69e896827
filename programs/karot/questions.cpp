/*
 * Puts a question and repeats it until the answer is usable, so callers need no retry of their own
 * and no value stands for a refusal.
 */
#include "programs/karot/questions.h"

#include <string>

namespace rally::scorer {

bool AskYesNo(console::Console& screen, std::string_view question) {
  for (;;) {
    screen.Write(question);
    const std::string answer = screen.ReadLine();
    // front() needs at least one character, so an empty line asks again before it is read.
    if (answer.empty()) continue;
    const char first = answer.front();
    if (first == 'a' || first == 'A') return true;
    if (first == 'n' || first == 'N') return false;
  }
}

std::int64_t AskWholeNumber(console::Console& screen, std::string_view prompt, std::int64_t lowest,
                            std::int64_t highest) {
  for (;;) {
    screen.Write(prompt);
    const auto number = console::ReadWholeNumber(screen);
    if (number && *number >= lowest && *number <= highest) return *number;
  }
}

}  // namespace rally::scorer
