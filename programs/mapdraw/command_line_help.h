// mapdraw's usage, shown after a wrong command line and leading its help.
#pragma once

#include <string_view>

namespace rally::mapdraw {

// Holds the two Czech texts mapdraw prints about itself. The usage is a single line ending in a
// newline; mapdraw_run.cpp also cuts the bare synopsis out of it, from the first "mapdraw" up to
// the last character, so that word and the closing newline have to stay. main.cpp joins usage and
// help with nothing between them.
inline constexpr std::string_view kMapdrawUsage =
    "Použití: mapdraw MAPA [-o SOUBOR.svg] [--route TRASA...]\n";

// What `mapdraw --help` prints after the usage.
inline constexpr std::string_view kMapdrawHelp =
    "Nakreslí mapu jako obrázek SVG: stanice rozmístí podle směrů a délek spojů,\n"
    "vyznačí chyby mapy a vypíše je na standardní chybový výstup s čísly stanic.\n"
    "\n"
    "  -o SOUBOR.svg       obrázek zapíše do souboru (celý, nebo vůbec);\n"
    "                      bez -o (nebo s -o -) jde na standardní výstup\n"
    "  --route TRASA...    nakreslí trasy účastníků ze souborů s trasou\n"
    "                      (jako pro vysledky) v barvách tříd vlaků\n"
    "  --encoding KÓDOVÁNÍ trasy, které nejsou v UTF-8, čte v kódování\n"
    "                      windows-1250 nebo iso-8859-2\n"
    "  mapdraw --help      vypíše tuto nápovědu\n"
    "  mapdraw --version   vypíše verzi\n"
    "\n"
    "Příklad: mapdraw mapa.map -o mapa.svg --route jana.trasa petr.trasa\n"
    "Podrobnosti: man mapdraw\n";

}  // namespace rally::mapdraw
