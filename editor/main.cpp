// zorvanek, the map editor.
#include <csignal>
#include <cstdio>
#include <iostream>

#include "common/runtime_error.h"
#include "editor/editor_app.h"
#include "editor/editor_state.h"
#include "platform/framework/application.h"

int main() {
  if (!rally::ui::HaveTerminal()) {
    std::fputs(rally::ui::kNoTerminalMessage, stderr);
    return 1;
  }
  // A write beyond the file size limit must fail like any other write, so
  // that the save reports it and the stations stay in the editor.
  std::signal(SIGXFSZ, SIG_IGN);
  rally::editor::EditorState state;
  try {
    rally::editor::TEditorApp app(state);
    app.RunSession();
  } catch (const rally::RuntimeError& error) {
    // The application is gone by now, and with it the terminal's raw mode.
    return rally::ReportRuntimeError(error, std::cerr);
  }
  return 0;
}
