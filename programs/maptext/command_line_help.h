// maptext's usage, shown after a wrong command line and leading its help.
#pragma once

#include <string_view>

namespace rally {

inline constexpr std::string_view kMaptextUsage =
    "Použití: maptext dump MAPA\n"
    "         maptext build TEXT MAPA\n"
    "         maptext text SOUBOR\n"
    "dump vypíše mapu jako text (UTF-8), build z takového textu mapu sestaví,\n"
    "text vypíše textový soubor v kódu Kamenických (stanice.txt, zápis jízd) v UTF-8.\n";

// What `maptext --help` prints after the usage.
inline constexpr std::string_view kMaptextHelpOptions =
    "\n"
    "  maptext --help      vypíše tuto nápovědu\n"
    "  maptext --version   vypíše verzi\n"
    "\n"
    "Podrobnosti: man maptext\n";

}  // namespace rally
