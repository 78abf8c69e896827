/*
 * Draws one participant's route by passing each action to the model first and drawing only what
 * the model accepted. Drawing relies on the cursor's row: the open ride is redrawn in place on it,
 * and the latest closed ride line stands directly above. Closing a ride writes its line and moves
 * to a new row, where the next ride opens. Nothing is read back from the screen, so the fixed
 * columns and the widths of the texts must agree.
 */
#include "programs/karot/participant_screen.h"

#include <limits>
#include <string>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "programs/karot/questions.h"
#include "programs/karot/scorer_text.h"
#include "rally/scoring/km_text.h"

namespace rally::scorer {

namespace {

// The open ride's row.
constexpr int kFirstNameColumn = 1;
// The first name fills columns 1 to 20 and the separator 21 to 25, so the second name starts at
// 26.
constexpr int kSecondNameColumn = 26;
// The same column as in the ride line if the class label has two characters: 45 for the names, 3
// blanks, 2 for the label and 2 blanks make 52.
constexpr int kKmColumn = 53;
constexpr int kCancelledCursorColumn = 63;
// With the 20 characters of the name this covers columns 1 to 75, so no part of the second name or
// the km stays behind.
constexpr std::size_t kCancelledRowBlanks = 55;

// The ride line.
constexpr int kRunningTotalColumn = 69;
// Both the width the total is aligned to and the number of blanks that erase it, columns 69 to 74;
// the two uses must stay equal.
constexpr std::size_t kRunningTotalWidth = 6;
constexpr std::size_t kPointsWidth = 6;

// Background of a ride line: its class's colour; without colour mode every
// ride is on black.
int RideBackground(bool colourMode, const scoring::TrainClass& trainClass) {
  return colourMode ? trainClass.ConsoleColour : 0;
}

// The bonus is kept within 32 bits, so the shown sum cannot overflow.
std::int64_t AskBonus(console::Console& screen) {
  return AskWholeNumber(screen, "Bonifikace: "_kam, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
}

}  // namespace

ParticipantScreen::ParticipantScreen(console::Console& screen, const StationTable& stations,
                                     bool colourMode, std::uint16_t start)
    : screen_(screen), colourMode_(colourMode), participant_(stations, start) {
  screen_.Write(PaddedName(stations, start));
}

// Rewrites only the km field, so the cursor must already be on the open ride's row.
void ParticipantScreen::WriteOpenRideKm() {
  screen_.CursorToColumn(kKmColumn);
  screen_.Write(scoring::KmText(participant_.OpenRideKm(), participant_.OpenRideCountedKm()));
}

void ParticipantScreen::StepAlong(Direction direction) {
  switch (participant_.StepAlong(direction)) {
    case scoring::StepResult::LegAdded:
      break;
    case scoring::StepResult::LegLimit:
      screen_.Bell();
      return;
    case scoring::StepResult::NoLink:
    case scoring::StepResult::NoStation:
      return;
  }
  const StationTable& stations = participant_.Stations();
  const scoring::Leg& leg = participant_.Legs().back();
  // Later legs change only the destination: after A to B, a step to C writes C over B at column 26
  // and leaves A alone.
  if (participant_.OpenRideLegCount() == 1) {
    // The leg begins a new ride: its row from the start.
    screen_.CursorToColumn(kFirstNameColumn);
    screen_.Write(PaddedName(stations, leg.FromStation));
    screen_.Write("  -  "_kam);
  } else {
    screen_.CursorToColumn(kSecondNameColumn);
  }
  screen_.Write(PaddedName(stations, leg.ToStation));
  WriteOpenRideKm();
}

void ParticipantScreen::UndoLeg() {
  if (!participant_.UndoLeg()) return;
  // The station now current takes the place of the one taken back; the first name is left as it
  // stands.
  screen_.CursorToColumn(kSecondNameColumn);
  screen_.Write(PaddedName(participant_.Stations(), participant_.CurrentStation()));
  WriteOpenRideKm();
}

void ParticipantScreen::CancelOpenRide() {
  if (!participant_.CancelOpenRide()) return;
  screen_.CursorToColumn(kFirstNameColumn);
  screen_.Write(PaddedName(participant_.Stations(), participant_.CurrentStation()) +
                Spaces(kCancelledRowBlanks));
  screen_.CursorToColumn(kCancelledCursorColumn);
}

void ParticipantScreen::CloseRide(const scoring::TrainClass& trainClass) {
  switch (participant_.CloseRide(trainClass)) {
    case scoring::CloseResult::NothingToClose:
      return;
    case scoring::CloseResult::Reclassed:
      // The ride line ended with a line end, so the cursor is one row below it, and the line is
      // written over with the new class.
      screen_.CursorToColumnAbove(1);
      break;
    case scoring::CloseResult::Closed:
      // The count already includes the ride just closed, so more than one means that an older ride
      // line stands on the row above.
      if (participant_.ClosedRideCount() > 1) {
        // Only the latest ride line shows the running total.
        screen_.CursorToColumnAbove(kRunningTotalColumn);
        screen_.Write(Spaces(kRunningTotalWidth));
        // Returns from the older line to the open ride's row, which the new ride line then
        // overwrites.
        screen_.LineEnd();
      } else {
        screen_.CursorToColumn(1);
      }
      break;
  }
  WriteRideLine(participant_.LastClosedRide());
}

// Expects the cursor at column 1 of the row to fill, and leaves it on the next row with colours 7
// on 0 for the next open ride.
void ParticipantScreen::WriteRideLine(const scoring::RideFigures& ride) {
  const StationTable& stations = participant_.Stations();
  screen_.SetColours(15, RideBackground(colourMode_, ride.Class));
  std::string text = PaddedName(stations, ride.FirstStation);
  text.append("  -  "_kam);
  text.append(PaddedName(stations, ride.LastStation));
  text.append(Spaces(3));
  text.append(ride.Class.Label);
  text.append(Spaces(2));
  text.append(scoring::KmText(ride.Km, ride.CountedKm));
  text.append(RightAligned(ride.Points, kPointsWidth));
  text.append(RightAligned(participant_.TotalPoints(), kRunningTotalWidth));
  screen_.Write(text);
  screen_.SetColours(7, 0);
  screen_.LineEnd();
}

bool ParticipantScreen::ShowTotals(bool askBonus) {
  if (!participant_.CanFinish()) return false;
  screen_.LineEnd();
  // The bonus must be set before the totals are taken, or the sum shown would lack it.
  participant_.SetBonus(askBonus ? AskBonus(screen_) : 0);

  const scoring::ParticipantTotals totals = participant_.Totals();
  std::string line = Spaces(25);
  line.append("Celkem km: "_kam);
  // With 120 km of which 100 count, the line reads "100 (120)"; when both are 120 it reads just
  // "120".
  if (totals.Km == totals.CountedKm) {
    line.append(std::to_string(totals.Km));
  } else {
    line.append(std::to_string(totals.CountedKm)).append(" ("_kam);
    line.append(std::to_string(totals.Km)).append(")"_kam);
  }
  line.append(Spaces(7));
  line.append("Celkem bodů: "_kam);
  line.append(std::to_string(totals.Total));
  screen_.Write(line);
  screen_.LineEnd();
  screen_.LineEnd();
  return true;
}

}  // namespace rally::scorer
