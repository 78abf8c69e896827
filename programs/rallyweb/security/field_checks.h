// What a participant may type into the form's fields, with the Czech
// message shown beside a field that breaks it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rally::web {

inline constexpr std::size_t kMaxNameCharacters = 100;
inline constexpr std::size_t kMaxEmailBytes = 254;

// The message for a text that is not valid UTF-8 of 1 to maxCharacters
// characters without control characters; nothing for a good one.
// `subject` begins the message: "Jméno", "Název rally".
std::optional<std::string> OneLineFault(std::string_view text, std::size_t maxCharacters,
                                        std::string_view subject);

// A participant's name: one line of at most 100 characters.
std::optional<std::string> NameFault(std::string_view name);

// An e-mail address is optional; one that is given has one @, no blanks or
// control characters, and at most 254 bytes.
std::optional<std::string> EmailFault(std::string_view email);

// Whether the text is valid UTF-8 (route texts must be).
bool IsValidUtf8(std::string_view text);

}  // namespace rally::web
