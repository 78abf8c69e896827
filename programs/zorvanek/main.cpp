// zorvanek, the map editor.
#include <csignal>
#include <cstdio>
#include <iostream>

#include "common/runtime_error.h"
#include "common/standard_options.h"
#include "platform/framework/terminal/application.h"
#include "programs/zorvanek/command_line_help.h"
#include "programs/zorvanek/editor_app.h"
#include "programs/zorvanek/editor_state.h"

int main(int argc, char** argv) {
  // Answered before the terminal is looked at, so it works in a pipe too.
  if (const auto answered = rally::AnswerStandardOption(
          argc, argv, "zorvanek", rally::editor::kCommandLineHelp, std::cout, std::cerr))
    return *answered;
  if (const char* refusal = rally::ui::FullScreenRefusal()) {
    std::fputs(refusal, stderr);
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
