// One participant on the console: each action goes to the participant
// model, and what it answers is drawn. The open ride has its row at the
// cursor's row; each closed ride becomes a coloured ride line with the
// running total, which only the latest ride line shows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/console/console.h"
#include "rally/map/map_file.h"
#include "rally/scoring/participant.h"

namespace rally::scorer {

class ParticipantScreen {
 public:
  // Starts the participant at `start` and writes that station's name where
  // the cursor stands: the beginning of the participant's first row.
  ParticipantScreen(console::Console& screen, const StationTable& stations, bool colourMode,
                    std::uint16_t start);

  // A step along a link: the open ride's row. A direction that leads
  // nowhere does nothing; a step beyond the leg table's room rings the bell.
  void StepAlong(Direction direction);
  // The last leg of the open ride taken back: its row again.
  void UndoLeg();
  // The open ride dropped: its row blanked but for the station reached.
  void CancelOpenRide();
  // The ride line of the ride closed (or of the one re-classed, on the row
  // above, where it stands).
  void CloseRide(const scoring::TrainClass& trainClass);
  // The bonus (asked for, or 0) and the totals line; false, with nothing
  // shown, while the participant has an open ride or no legs.
  bool ShowTotals(bool askBonus);

  const scoring::Participant& Model() const { return participant_; }

 private:
  void WriteOpenRideKm();
  void WriteRideLine(const scoring::RideFigures& ride);

  console::Console& screen_;
  bool colourMode_;
  scoring::Participant participant_;
};

}  // namespace rally::scorer
