// What `mapcheck --help` prints.
#pragma once

#include <string_view>

namespace rally {

// The quoted prompt has to match the one the program prints, without accents. In the example \\n
// prints as \n, which the shell's printf turns into the line end.
inline constexpr std::string_view kMapcheckCommandLineHelp =
    "Použití: mapcheck\n"
    "Zeptá se na jméno datového souboru mapy (\"Nazev datoveho souboru: \") a vypíše\n"
    "každou dvojici stanic, jejichž spojení nejsou vzájemná nebo mají různé\n"
    "vzdálenosti. Prázdná odpověď program hned ukončí.\n"
    "\n"
    "  mapcheck --help      vypíše tuto nápovědu\n"
    "  mapcheck --version   vypíše verzi\n"
    "\n"
    "Příklad: printf 'mapa.map\\n' | mapcheck\n"
    "Podrobnosti: man mapcheck\n";

}  // namespace rally
