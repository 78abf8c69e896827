// Everything a headless application needs: a scripted event source and a
// presenter that keeps the frames it was shown. Typical test:
//
//   rally::ui::testing::TTestPlatform platform;
//   TMyApp app(platform.Events, platform.Presenter);  // a TApplication
//   platform.Events.Key(kbF7).Then([&] {
//     EXPECT_EQ(platform.Row(3), "...");             // UTF-8 text of row 3
//     EXPECT_EQ(platform.Cell(10, 3).Attr, 0x1F);
//   }).Key(kbEsc);
//   app.Run();   // returns once the script is used up (or on cmQuit)
//
// A dialog can be run on its own the same way:
//   platform.Events.Type("abc").Key(kbEnter);
//   auto result = app.DeskTop->ExecView(dialog.get());
//
// Row and Cell read the last frame presented (the screen as a check in Then
// sees it; it outlives the application); Frames counts the frames.
#pragma once

#include <string>

#include "platform/framework/presenter.h"
#include "platform/framework/screen_buffer.h"
#include "platform/framework/testing/scripted_events.h"

namespace rally::ui::testing {

class TRecordingPresenter : public TPresenter {
 public:
  void Present(const TScreenBuffer& screen) override;

  const TScreenBuffer* Shown = nullptr;  // the last frame (a copy), nullptr before the first
  int Frames = 0;

 private:
  TScreenBuffer Last;
};

struct TTestPlatform {
  TScriptedEvents Events;
  TRecordingPresenter Presenter;

  // The last frame presented (empty screen before the first).
  const TScreenBuffer& Screen() const;
  std::string Row(int y) const { return Screen().RowText(y); }
  std::string Text(int x, int y, int width) const { return Screen().Text(x, y, width); }
  TCell Cell(int x, int y) const { return Screen().At(x, y); }
  TScreenCursor Cursor() const { return Screen().Cursor; }
};

}  // namespace rally::ui::testing
