/*
 * Writes the map to its file after the user agrees, and returns true only when SaveMapFile reports
 * 0. Replacing an existing file takes a second question. The state is const throughout, so neither
 * a refusal nor a failed write changes the stations in memory, and the save can be repeated.
 */
#include "programs/zorvanek/save_map.h"

#include <string>

#include "common/kamenicky.h"
#include "platform/framework/commands.h"
#include "programs/zorvanek/boxes/message_box.h"
#include "programs/zorvanek/message_text.h"

namespace rally::editor {

namespace {

bool SaveWanted(const EditorState& state) {
  const std::string question =
      CentredLines({"Budu nahrávat obsah mapy na disk:"_kam, "", state.DataFileName});
  return MessageBox(question, mfConfirmation | mfYesNoCancel) == ui::cmYes;
}

// A new file is written without asking.
bool OverwriteAllowed(const EditorState& state) {
  if (!FileExists(state.DataFilePath())) return true;
  const std::string question =
      CentredLines({"Mám přepsat soubor"_kam, "", state.DataFileName + "   ???"});
  return MessageBox(question, mfWarning | mfYesNoCancel) == ui::cmYes;
}

}  // namespace

bool SaveMap(const EditorState& state) {
  // The order matters: a refused save ends here before the overwrite question is asked.
  if (!SaveWanted(state) || !OverwriteAllowed(state)) return false;
  const int err = SaveMapFile(state.DataFilePath(), state.Table, state.Table.StationCount);
  if (err == 0) return true;
  MessageBox(FileErrorLines("Nemohu uložit mapu do souboru"_kam, state.DataFileName, err),
             mfError | mfOKButton);
  return false;
}

}  // namespace rally::editor
