// What `karot --help` prints.
#pragma once

#include <string_view>

namespace rally::scorer {

// Unlike the console's texts this one has no _kam suffix: main passes it on with std::cout, before
// raw mode begins. ApplySwitch does not read it, so a changed switch must be changed here and in
// ShowUsage by hand.
inline constexpr std::string_view kCommandLineHelp =
    "Použití: karot [DATOVÝ_SOUBOR] [/U+ | /U-] [/CB] [/Snn] [/B-]\n"
    "Bodování tras účastníků korespondenční a železniční rallye na mapě\n"
    "DATOVÝ_SOUBOR; bez něj se karot na jméno zeptá.\n"
    "\n"
    "  /U+, /U-   po součtech ukládat zápis jízd do souboru, nebo nikdy\n"
    "             (bez přepínače se karot zeptá)\n"
    "  /CB        řádky jízd bíle na černém\n"
    "  /Snn       každý účastník startuje ve stanici nn (i $ a šestnáctkově)\n"
    "  /B-        bez otázky na bonus\n"
    "Přepínače lze psát malými i velkými písmeny.\n"
    "\n"
    "  karot --help      vypíše tuto nápovědu\n"
    "  karot --version   vypíše verzi\n"
    "\n"
    "Klávesy a podrobnosti: man karot\n";

}  // namespace rally::scorer
