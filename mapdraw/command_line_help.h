// mapdraw's usage, shown after a wrong command line and leading its help.
#pragma once

#include <string_view>

namespace rally::mapdraw {

inline constexpr std::string_view kMapdrawUsage = "Použití: mapdraw MAPA [-o SOUBOR.svg]\n";

// What `mapdraw --help` prints after the usage.
inline constexpr std::string_view kMapdrawHelp =
    "Nakreslí mapu jako obrázek SVG: stanice rozmístí podle směrů a délek spojů,\n"
    "vyznačí chyby mapy a vypíše je na standardní chybový výstup s čísly stanic.\n"
    "\n"
    "  -o SOUBOR.svg    obrázek zapíše do souboru (celý, nebo vůbec);\n"
    "                   bez -o (nebo s -o -) jde na standardní výstup\n"
    "  mapdraw --help      vypíše tuto nápovědu\n"
    "  mapdraw --version   vypíše verzi\n"
    "\n"
    "Příklad: mapdraw mapa.map -o mapa.svg\n";

}  // namespace rally::mapdraw
