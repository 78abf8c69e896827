// What `zorvanek --help` prints.
#pragma once

#include <string_view>

namespace rally::editor {

// The Czech usage text, joined from adjacent literals at compile time into one string_view; main
// hands it to AnswerStandardOption, so it needs no EditorState and no application object.
inline constexpr std::string_view kCommandLineHelp =
    "Použití: zorvanek\n"
    "Celoobrazovkový editor mapy rallye. Po spuštění se zeptá na jméno datového\n"
    "souboru mapy; F7 mapu načte a otevře okno stanic, F9 vybere jiný soubor,\n"
    "Alt-X editor ukončí. Potřebuje terminál aspoň 80 × 25 znaků.\n"
    "\n"
    "  zorvanek --help      vypíše tuto nápovědu\n"
    "  zorvanek --version   vypíše verzi\n"
    "\n"
    "Klávesy a podrobnosti: man zorvanek\n";

}  // namespace rally::editor
