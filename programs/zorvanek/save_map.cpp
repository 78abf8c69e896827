#include "programs/zorvanek/save_map.h"

#include <string>

#include "common/kamenicky.h"
#include "platform/framework/commands.h"
#include "programs/zorvanek/boxes/message_box.h"
#include "programs/zorvanek/message_text.h"

namespace rally::editor {

bool SaveMap(const EditorState& state) {
  const std::string path = state.DataFilePath();
  if (FileExists(path)) {
    const std::string question =
        CentredLines({"Mám přepsat soubor"_kam, "", state.DataFileName + "   ???"});
    if (MessageBox(question, mfWarning | mfYesNoCancel) != ui::cmYes) return false;
  }
  const int err = SaveMapFile(path, state.Table, state.Table.StationCount);
  if (err == 0) return true;
  MessageBox(FileErrorLines("Nemohu uložit mapu do souboru"_kam, state.DataFileName, err),
             mfError | mfOKButton);
  return false;
}

}  // namespace rally::editor
