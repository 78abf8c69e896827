// The suite's text files ("stanice.txt", ride reports, the help file) hold
// Kamenický bytes with CR LF line ends; shown on a UTF-8 terminal as they
// stand, their Czech letters come out garbled.
#pragma once

#include <string>
#include <string_view>

namespace rally {

// The file's text as UTF-8: CR LF and LF end lines (LF out), every other
// byte through the display table, so no control code reaches the terminal.
std::string KamenickyTextFileToUtf8(std::string_view bytes);

}  // namespace rally
