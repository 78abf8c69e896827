/*
 * Copies each presented screen, so tests can read the latest frame after the application has drawn
 * on or gone.
 */
#include "platform/framework/testing/test_platform.h"

namespace rally::ui::testing {

void TRecordingPresenter::Present(const TScreenBuffer& screen) {
  Last = screen;
  Shown = &Last;
  ++Frames;
}

const TScreenBuffer& TTestPlatform::Screen() const {
  static const TScreenBuffer kEmpty;
  return Presenter.Shown != nullptr ? *Presenter.Shown : kEmpty;
}

}  // namespace rally::ui::testing
