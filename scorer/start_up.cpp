/*
 * Prepares a Scorer for use: the station table is loaded, saving of rides is settled, and each
 * participant begins with fresh legs and figures. LoadStations must come before StartParticipant,
 * which takes the range of valid start numbers from the table. A map that fails to load, or a
 * start number of 0, ends the program from within these functions instead of returning an error.
 */
#include "scorer/start_up.h"

#include <string>
#include <vector>

#include "common/kamenicky.h"
#include "scorer/program_end.h"
#include "scorer/questions.h"
#include "scorer/scorer_text.h"
#include "scorer/screens.h"

namespace rally::scorer {

namespace {

// Always throws, and LoadStations relies on that: after a failed load it must not go on to take
// over the table.
void EndWithMessage(console::Console& screen, std::string_view first, std::string_view second) {
  screen.LineEnd();
  screen.Write(first);
  screen.Write(second);
  screen.LineEnd();
  screen.LineEnd();
  throw ProgramEnd(0);
}

}  // namespace

void LoadStations(Scorer& scorer) {
  console::Console& screen = scorer.Screen;
  std::vector<std::string> names;
  std::string shownName;
  if (scorer.Settings.FileNameGiven) {
    const std::string& typed = scorer.Settings.MapFileName;
    const std::string upper = AsciiUpper(typed);
    names.push_back(typed);
    // For "mapa.dat" the names tried are "mapa.dat", then "MAPA.DAT"; a name already in upper case
    // is tried once.
    if (upper != typed) names.push_back(upper);
    shownName = Utf8ToKamenicky(upper);
  } else {
    screen.Write("Zadej jméno datového souboru: "_kam);
    // The typed bytes are kept for the message, while the file is opened by their UTF-8 form.
    shownName = screen.ReadLine();
    scorer.Settings.MapFileName = KamenickyFileNameToUtf8(shownName);
    names.push_back(scorer.Settings.MapFileName);
  }

  MapLoadResult loaded;
  for (const std::string& name : names) {
    loaded = LoadMapFile(name, kScorerCapacity, MapOpenMode::ReadOnly);
    // Just a failed opening leads to the next name; any other fault belongs to a file that was
    // found and must be reported.
    if (loaded.Status != MapLoadStatus::OpenFailed) break;
  }
  if (loaded.Status == MapLoadStatus::OpenFailed)
    EndWithMessage(screen, "Nemohu přečíst datový soubor "_kam, shownName);
  if (loaded.Status == MapLoadStatus::TooManyStations)
    EndWithMessage(screen, "Příliš mnoho stanic (víc než 65535) v datovém souboru "_kam, shownName);
  scorer.Stations = std::move(loaded.Table);
}

void SettleSaveRides(Scorer& scorer) {
  if (scorer.Settings.SaveSwitchGiven) return;
  scorer.Settings.SaveRides = AskYesNo(scorer.Screen, "Mám ukládat okruhy do souboru? (a/n) "_kam);
}

void StartParticipant(Scorer& scorer) {
  console::Console& screen = scorer.Screen;
  const auto highest = static_cast<std::int64_t>(scorer.Stations.Capacity());
  const ScorerSettings& settings = scorer.Settings;
  std::int64_t start = settings.FixedStartStation;
  // A fixed start outside the table cannot be used: the referee is asked.
  if (!settings.FixedStartGiven || start < 1 || start > highest) {
    // The range starts at 0 so that the referee can end the program here. A fixed start of 0
    // merely leads to this question.
    start = AskWholeNumber(screen, "Číslo startovní stanice: "_kam, 0, highest);
    if (start == 0) Farewell(screen);
  }
  screen.LineEnd();
  // Legs and figures are reset together because OpenRideEmpty compares the leg count with
  // ClosedLegCount; both at 0 mean no open ride.
  scorer.Legs.clear();
  scorer.Participant = ParticipantState{};
  scorer.Participant.StartStation = static_cast<std::uint16_t>(start);
  scorer.Participant.CurrentStation = static_cast<std::uint16_t>(start);
  screen.Write(PaddedName(scorer.Stations, scorer.Participant.StartStation));
}

}  // namespace rally::scorer
