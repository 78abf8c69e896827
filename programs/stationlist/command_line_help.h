// What `stationlist --help` prints.
#pragma once

#include <string_view>

namespace rally {

// The Czech usage text that main hands to AnswerStandardOption before any prompt is shown. It
// repeats the prompt, the list's file name and its line ends, so a change to those must be made
// here too.
inline constexpr std::string_view kStationlistCommandLineHelp =
    "Použití: stationlist\n"
    "Zeptá se na jméno datového souboru mapy (\"Nazev souboru: \") a do souboru\n"
    "stanice.txt v aktuální složce zapíše stanice seřazené podle jmen, každou\n"
    "s jejím číslem (v kódu Kamenických, řádky končí CR LF).\n"
    "\n"
    "  stationlist --help      vypíše tuto nápovědu\n"
    "  stationlist --version   vypíše verzi\n"
    "\n"
    "Příklad: printf 'mapa.map\\n' | stationlist && maptext text stanice.txt\n"
    "Podrobnosti: man stationlist\n";

}  // namespace rally
