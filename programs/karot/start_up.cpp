/*
 * Gets the scorer from its settings to a participant's starting station, asking at the console for
 * what the settings leave open. The map comes first, because the station question takes its upper
 * limit from the loaded table. Answers about the map name and the saving of rides are written back
 * into the shared settings, while the station is only returned. An empty result means there is no
 * map or no further participant.
 */
#include "programs/karot/start_up.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/kamenicky.h"
#include "programs/karot/questions.h"

namespace rally::scorer {

namespace {

void ShowLoadFailure(console::Console& screen, std::string_view first, std::string_view second) {
  screen.LineEnd();
  screen.Write(first);
  screen.Write(second);
  screen.LineEnd();
  screen.LineEnd();
}

}  // namespace

std::optional<StationTable> LoadStations(console::Console& screen, ScorerSettings& settings) {
  std::vector<std::string> names;
  std::string shownName;
  if (settings.FileNameGiven) {
    const std::string& typed = settings.MapFileName;
    const std::string upper = AsciiUpper(typed);
    names.push_back(typed);
    if (upper != typed) names.push_back(upper);
    // The console takes Kamenický text, so the name for messages is kept apart from the UTF-8 name
    // used to open the file.
    shownName = Utf8ToKamenicky(upper);
  } else {
    screen.Write("Zadej jméno datového souboru: "_kam);
    shownName = screen.ReadLine();
    settings.MapFileName = KamenickyFileNameToUtf8(shownName);
    names.push_back(settings.MapFileName);
  }

  MapLoadResult loaded;
  for (const std::string& name : names) {
    loaded = LoadMapFile(name, kScorerCapacity, MapOpenMode::ReadOnly);
    // Only a failed open leads to the next name; a map that opens but is too large ends the search
    // with its own message.
    if (loaded.Status != MapLoadStatus::OpenFailed) break;
  }
  switch (loaded.Status) {
    case MapLoadStatus::OpenFailed:
      ShowLoadFailure(screen, "Nemohu přečíst datový soubor "_kam, shownName);
      return std::nullopt;
    case MapLoadStatus::TooManyStations:
      ShowLoadFailure(screen, "Příliš mnoho stanic (víc než 65535) v datovém souboru "_kam,
                      shownName);
      return std::nullopt;
    case MapLoadStatus::Loaded:
      break;
  }
  return std::move(loaded.Table);
}

void SettleSaveRides(console::Console& screen, ScorerSettings& settings) {
  if (settings.SaveSwitchGiven) return;
  settings.SaveRides = AskYesNo(screen, "Mám ukládat okruhy do souboru? (a/n) "_kam);
}

std::optional<std::uint16_t> AskStartStation(console::Console& screen,
                                             const ScorerSettings& settings,
                                             const StationTable& stations) {
  const auto highest = static_cast<std::int64_t>(stations.Capacity());
  std::int64_t start = settings.FixedStartStation;
  // A fixed start outside the table cannot be used: the referee is asked.
  if (!settings.FixedStartGiven || start < 1 || start > highest) {
    // The question also admits 0 as the way out. A fixed start of 0 does not end anything: it
    // leads here.
    start = AskWholeNumber(screen, "Číslo startovní stanice: "_kam, 0, highest);
    if (start == 0) return std::nullopt;
  }
  screen.LineEnd();
  return static_cast<std::uint16_t>(start);
}

}  // namespace rally::scorer
