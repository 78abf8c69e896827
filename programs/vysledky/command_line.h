// The command line of vysledky: vysledky MAPA TRASA... [-o SLOŽKA] [volby stránky]
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rally/results/run_files.h"
#include "rally/routes/text_encoding.h"

namespace rally::vysledky {

inline constexpr std::string_view kUsage =
    "Použití: vysledky MAPA TRASA... [-o SLOŽKA] [--encoding KÓDOVÁNÍ]\n"
    "                  [--title TEXT] [--date TEXT] [--map-faults]\n";

inline constexpr std::string_view kHelp =
    "Použití: vysledky MAPA TRASA... [-o SLOŽKA] [--encoding KÓDOVÁNÍ]\n"
    "                  [--title TEXT] [--date TEXT] [--map-faults]\n"
    "Ohodnotí trasy účastníků (soubory tras, nebo složky se soubory *.trasa) na mapě\n"
    "MAPA a vypíše pořadí. Do složky SLOŽKA (jinak do současné) zapíše zápis jízd\n"
    "každého účastníka, jak ho píše karot (k trase jana.trasa soubor jana.jizdy.txt),\n"
    "pořadí pro tabulkový procesor vysledky.csv a stránku vysledky.html.\n"
    "\n"
    "  -o SLOŽKA            kam zapsat výstupní soubory\n"
    "  --encoding KÓDOVÁNÍ  trasy, které nejsou v UTF-8, čte v kódování\n"
    "                       windows-1250 nebo iso-8859-2\n"
    "  --title TEXT         nadpis stránky (jinak „Výsledky“)\n"
    "  --date TEXT          datum pod nadpisem stránky, jak je napsáno\n"
    "  --map-faults         vyznačí v mapě na stránce i chyby mapy\n"
    "  vysledky --help      vypíše tuto nápovědu\n"
    "  vysledky --version   vypíše verzi\n"
    "\n"
    "Trasa s chybou se v pořadí uvede pod „Nehodnoceno“. Nejde-li přečíst mapu nebo\n"
    "zadanou trasu, nebo se nenajde žádná trasa, nezapíše nic.\n"
    "\n"
    "Návratový kód: 0 vše v pořádku, 1 některá trasa měla chybu, soubor se\n"
    "nepodařilo zapsat nebo mapu či trasu nešlo přečíst, 2 chybné parametry.\n"
    "\n"
    "Příklad: vysledky mapa.map trasy/ -o vysledky/\n";

struct VysledkyOptions {
  std::string MapFile;
  std::vector<std::string> Routes;  // files or folders, in the order given
  std::string OutputFolder = ".";
  // How route files that are not UTF-8 are read; without it they are errors.
  std::optional<routes::TextEncoding> RouteEncoding;
  results::PageOptions Page;
};

struct CommandLineResult {
  std::optional<VysledkyOptions> Options;
  std::string Error;  // one Czech line without its end, when there are no options
};

// Options may stand anywhere; "--" ends them.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

}  // namespace rally::vysledky
