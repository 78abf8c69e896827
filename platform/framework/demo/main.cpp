/*
 * Prints the reason and exits with 1 if full screen is refused; otherwise runs the demo with its
 * dialog already queued.
 */
#include <cstdio>

#include "platform/framework/demo/demo_app.h"

int main() {
  if (const char* refusal = rally::ui::FullScreenRefusal()) {
    std::fputs(refusal, stderr);
    return 1;
  }
  rally::ui::demo::TDemoApp app;
  app.PutEvent(rally::ui::TEvent::Command(rally::ui::demo::cmOpenDialog));
  app.Run();
  return 0;
}
