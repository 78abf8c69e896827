// The command line of rallyweb:
//   rallyweb init SLOŽKA --map MAPA --title NÁZEV [--deadline YYYY-MM-DDTHH:MM]
//                 [--password-file SOUBOR]
//   rallyweb serve SLOŽKA [--listen ADRESA:PORT] [--behind-proxy]
//                 [--submissions-per-hour N] [--checks-per-hour N]
//                 [--backup-every MINUTY] [--keep-backups N]
//   rallyweb demo [--listen ADRESA:PORT]
//   rallyweb export SLOŽKA VÝSTUP
//   rallyweb backup SLOŽKA SOUBOR
//   rallyweb password SLOŽKA [--password-file SOUBOR]
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rally::web {

// rallyweb's usage, shown after a wrong command line and leading its help.
inline constexpr std::string_view kUsage =
    "Použití: rallyweb init SLOŽKA --map MAPA --title NÁZEV [--deadline YYYY-MM-DDTHH:MM]\n"
    "                       [--password-file SOUBOR]\n"
    "         rallyweb serve SLOŽKA [--listen ADRESA:PORT] [--behind-proxy]\n"
    "                       [--submissions-per-hour N] [--checks-per-hour N]\n"
    "                       [--backup-every MINUTY] [--keep-backups N]\n"
    "         rallyweb demo [--listen ADRESA:PORT]\n"
    "         rallyweb export SLOŽKA VÝSTUP\n"
    "         rallyweb backup SLOŽKA SOUBOR\n"
    "         rallyweb password SLOŽKA [--password-file SOUBOR]\n";

// What `rallyweb --help` prints after the usage.
inline constexpr std::string_view kHelp =
    "Webová služba rally: účastníci na stránce zadají trasu, hned vidí, zda každý\n"
    "úsek na mapě existuje a kolik bodů dává, a trasu odešlou.\n"
    "\n"
    "  init      založí složku rally: databázi s nastavením, kopií mapy MAPA\n"
    "            a všemi odeslanými trasami; heslo kanceláře se zeptá dvakrát\n"
    "            (bez zobrazení), nebo ho vezme z prvního řádku souboru\n"
    "  serve     obsluhuje rally ze složky, dokud ho neukončí SIGINT nebo SIGTERM\n"
    "  demo      spustí ukázkovou rally na ukázkové mapě v dočasné složce\n"
    "  export    zapíše do složky VÝSTUP (založí ji) trasu každého účastníka\n"
    "            jako soubor *.trasa, mapu a vše, co by z nich zapsal vysledky\n"
    "  backup    zkopíruje databázi rally do souboru SOUBOR, i za běhu serveru\n"
    "  password  změní heslo kanceláře (zeptá se dvakrát, nebo ho vezme ze\n"
    "            souboru); všechny relace kanceláře tím skončí\n"
    "\n"
    "  --deadline ČAS           uzávěrka v místním čase, nebo s posunem (+01:00, Z)\n"
    "  --listen ADRESA:PORT     kde naslouchat (výchozí 127.0.0.1:8080; port 0 vybere\n"
    "                           volný port)\n"
    "  --behind-proxy           server je za proxy s TLS: adresa klienta se bere\n"
    "                           z hlavičky X-Forwarded-For\n"
    "  --submissions-per-hour N kolik tras smí jedna adresa za hodinu odeslat\n"
    "                           nebo změnit (výchozí 20)\n"
    "  --checks-per-hour N      kolik kontrol tras smí jedna adresa za hodinu\n"
    "                           (výchozí 3000)\n"
    "  --backup-every MINUTY    za běhu zálohuje databázi každých MINUTY minut\n"
    "                           do podsložky zalohy\n"
    "  --keep-backups N         kolik posledních automatických záloh ponechat\n"
    "                           (výchozí 10)\n"
    "  rallyweb --help          vypíše tuto nápovědu\n"
    "  rallyweb --version       vypíše verzi\n"
    "\n"
    "Návratový kód: 0 vše v pořádku, 1 chyba, 2 chybné parametry.\n"
    "\n"
    "Příklad: rallyweb init jaro --map mapa.map --title \"Jarní rally\" "
    "--deadline 2027-04-30T20:00\n"
    "         rallyweb serve jaro --listen 127.0.0.1:8080 --backup-every 60\n"
    "         rallyweb backup jaro /zalohy/jaro.sqlite\n";

// kHelp tells users these numbers, so a change here must be made in its text as well.
inline constexpr int kExitFailure = 1;
// For a wrong command line, as against a command that was understood and then failed.
inline constexpr int kExitUsage = 2;

// After a successful parse MapFile and Title are not empty.
struct InitOptions {
  std::string Folder;
  std::string MapFile;
  std::string Title;
  // As typed: the parser does not look at its form, so whoever uses it must be ready for text that
  // is no time. Unset when the option was not given.
  std::optional<std::string> Deadline;
  // Unset means that no file was named; the password is then asked for at the terminal.
  std::optional<std::string> PasswordFile;
};

// The defaults here are what applies when an option is left out. kHelp repeats them in words, so
// the two must be changed together.
struct ServeOptions {
  std::string Folder;
  // Address and port in one text, not split or checked by the parser.
  std::string Listen = "127.0.0.1:8080";
  // Set it only when a proxy really stands in front: the client's address then comes from
  // X-Forwarded-For, a header that a client can also write itself.
  bool BehindProxy = false;
  // Both limits are per client address. From the command line they lie between 1 and 1000000000.
  std::size_t SubmissionsPerHour = 20;
  std::size_t ChecksPerHour = 3000;
  // Has no default: unset tells that --backup-every was not given. When set, it lies between 1 and
  // 525600.
  std::optional<std::size_t> BackupEveryMinutes;
  // Has the same range, and is accepted without --backup-every too.
  std::size_t KeepBackups = 10;
};

struct DemoOptions {
  // The same default as for serve, written out separately; a change to one does not change the
  // other.
  std::string Listen = "127.0.0.1:8080";
};

// Filled by position from the command line, so swapping the members would swap the folders without
// a compile error.
struct ExportOptions {
  std::string Folder;
  std::string OutputFolder;
};

// Also filled by position: the rally's folder, then the copy's file.
struct BackupOptions {
  std::string Folder;
  std::string File;
};

// Folder is the one plain name on the command line; the file is optional, as for init.
struct PasswordOptions {
  std::string Folder;
  std::optional<std::string> PasswordFile;
};

using Command = std::variant<InitOptions, ServeOptions, DemoOptions, ExportOptions, BackupOptions,
                             PasswordOptions>;

// Either Chosen is set and Error is empty, or Chosen is unset and Error says why. Callers should
// test Chosen.
struct CommandLineResult {
  std::optional<Command> Chosen;
  std::string Error;  // one Czech line without its end, when nothing is chosen
};

// Reports mistakes through Error and prints nothing, so showing the message and the usage is left
// to the caller.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

}  // namespace rally::web
