/*
 * Turns each outcome of a map load into the right box and one MapReady answer for the application.
 * LoadOrCreateMap relies on LoadEditorMap, and only a missing file leads on to OfferToCreate; the
 * other failures show their reason and answer Idle. Boxes show DataFileName as typed, while file
 * calls take the converted DataFilePath.
 */
#include "programs/zorvanek/map_selection.h"

#include <string>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "platform/framework/commands.h"
#include "programs/zorvanek/boxes/input_box.h"
#include "programs/zorvanek/boxes/message_box.h"
#include "programs/zorvanek/message_text.h"

namespace rally::editor {

void AskDataFileName(EditorState& state) {
  InputBox("Jméno datového souboru"_kam, "Název souboru: "_kam, state.DataFileName,
           static_cast<std::uint8_t>(kDataFileNameMax));
}

namespace {

MapReady OfferToCreate(EditorState& state) {
  const std::string question =
      CentredLines({"Nenalezl jsem data,"_kam, "mám vytvořit nový soubor ?"_kam});
  // Any answer but Yes counts as a refusal, and the Quit it leads to ends the whole editor.
  if (MessageBox(question, mfError | mfYesButton | mfNoButton) != ui::cmYes) {
    MessageBox(CentredLines({"V tomto případě musím skončit"_kam}), mfInformation | mfOKButton);
    return MapReady::Quit;
  }
  // The result is 0 on success and otherwise the error number shown in the box; Idle keeps the
  // editor running, so another name can be chosen.
  if (const int err = CreateEmptyMapFile(state.DataFilePath())) {
    MessageBox(FileErrorLines("Nemohu vytvořit soubor"_kam, state.DataFileName, err),
               mfError | mfOKButton);
    return MapReady::Idle;
  }
  // The failed load left the table of any earlier map in place, so its count must not carry over
  // to the new file.
  state.Table.StationCount = 0;
  return MapReady::Edit;
}

}  // namespace

MapReady LoadOrCreateMap(EditorState& state) {
  const MapLoadReport report = LoadEditorMap(state);
  switch (report.Outcome) {
    case MapLoadOutcome::Loaded:
      return MapReady::Edit;
    case MapLoadOutcome::Missing:
      return OfferToCreate(state);
    case MapLoadOutcome::OpenFailed:
      // Offering to create it would be untrue, and "Ano" would fail.
      MessageBox(FileErrorLines("Nemohu otevřít soubor"_kam, state.DataFileName, report.Errno),
                 mfError | mfOKButton);
      return MapReady::Idle;
    case MapLoadOutcome::TooManyStations:
      break;
  }
  // Appends: GCC 12 at -O3 takes a sum of strings here for an overlapping
  // copy (-Wrestrict).
  std::string first("Mapa má "_kam);
  first += std::to_string(report.RecordCount) + " stanic, editor";
  // The 800 is typed into the text and must change together with kEditorCapacity.
  MessageBox(CentredLines({first, "jich pojme nejvýš 800:"_kam, state.DataFileName}),
             mfError | mfOKButton);
  return MapReady::Idle;
}

}  // namespace rally::editor
