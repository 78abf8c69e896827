// The form in which a person's text and a station's name are compared: the
// same letters count, their case and the blanks between them do not.
#pragma once

#include <string>
#include <string_view>

namespace rally::routes {

// UTF-8 in; a key equal for "Praha hl. n.", "PRAHA HL.N." and "praha  hl. n."
// but not for "Kolin" and "Kolín". Decomposed and composed letters agree.
std::string ComparisonKey(std::string_view utf8);

// The comparison key without accents: "Kolin" and "Kolín" agree. Only for
// suggesting what a person may have meant, never for matching.
std::string AccentFreeKey(std::string_view utf8);

}  // namespace rally::routes
