// maptext: a map data file as UTF-8 text, and back.
//   maptext dump MAP          writes the text form of MAP to standard output
//   maptext build TEXT MAP    builds MAP from the text form in TEXT
//   maptext text FILE         writes a Kamenický text file of the suite as UTF-8
//   maptext --help, --version
#include <iostream>
#include <string>

#include "common/kamenicky.h"
#include "common/runtime_error.h"
#include "common/standard_options.h"
#include "common/system_error_text.h"
#include "common/whole_file.h"
#include "programs/maptext/command_line_help.h"
#include "programs/maptext/kamenicky_text_file.h"
#include "programs/maptext/map_text.h"
#include "programs/maptext/visible_bytes.h"
#include "rally/map/map_file.h"

namespace {

using namespace rally;

constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Hands back the status, so a command can report and leave in one return.
int Fail(const std::string& message) {
  std::cerr << "maptext: " << message << '\n';
  return kFailed;
}

int Dump(const std::string& mapName) {
  const MapLoadResult map = LoadMapFile(mapName, 0, MapOpenMode::ReadOnly);
  if (map.Status == MapLoadStatus::OpenFailed)
    return Fail("nelze otevřít " + mapName + ": " + SystemErrorTextUtf8(map.Errno));
  if (map.Status == MapLoadStatus::TooManyStations)
    return Fail(mapName + " má víc než 65535 stanic");
  std::cout << MapToText(map.Table);
  std::cout.flush();
  // Tested after the flush, since a full disk or a closed pipe may show only when the buffer is
  // written out.
  if (!std::cout) return Fail("nelze zapsat text na standardní výstup");
  return 0;
}

// The text is read and checked to its end before the map file is touched, so a fault in it leaves
// an existing map as it was.
int Build(const std::string& textName, const std::string& mapName) {
  std::string text;
  // Zero means the file was read; any other value is the system error put into the message.
  if (const int err = ReadWholeFile(textName, text))
    return Fail("nelze přečíst " + textName + ": " + SystemErrorTextUtf8(err));
  StationTable table;
  MapTextError error;
  if (!MapFromText(text, table, error))
    return Fail(textName + ", řádek " + std::to_string(error.Line) + ": " + error.Message);
  if (const int err = SaveMapFile(mapName, table, table.StationCount))
    return Fail("nelze zapsat " + mapName + ": " + SystemErrorTextUtf8(err));
  return 0;
}

// Reads the whole file before printing, so an unreadable one gives a message and no partial text.
int Text(const std::string& fileName) {
  std::string bytes;
  if (const int err = ReadWholeFile(fileName, bytes))
    return Fail("nelze přečíst " + fileName + ": " + SystemErrorTextUtf8(err));
  std::cout << KamenickyTextFileToUtf8(bytes);
  std::cout.flush();
  if (!std::cout) return Fail("nelze zapsat text na standardní výstup");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string help = std::string(kMaptextUsage) + std::string(kMaptextHelpOptions);
  if (const auto answered = AnswerStandardOption(argc, argv, "maptext", help, std::cout, std::cerr))
    return *answered;
  // With no argument the command is empty, matches nothing below and ends at the usage.
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    // The argument count must fit exactly: "dump a.map b.map" has argc 4, so it runs nothing and
    // gets the usage with status 2.
    if (command == "dump" && argc == 3) return Dump(argv[2]);
    if (command == "build" && argc == 4) return Build(argv[2], argv[3]);
    if (command == "text" && argc == 3) return Text(argv[2]);
  } catch (const RuntimeError&) {
    // Catches RuntimeError from any of the commands, which would otherwise end the program without
    // a message or a status of its own.
    return Fail("chyba při čtení mapy");
  }
  // --help and --version get here when other arguments stand beside them; they are known, so just
  // the usage is shown. An unknown option is printed through VisibleBytes, as it may hold any
  // bytes.
  if (command.starts_with('-') && command != "--help" && command != "--version")
    std::cerr << "maptext: neznámá volba " << VisibleBytes(command) << '\n';
  std::cerr << kMaptextUsage;
  return kUsage;
}
