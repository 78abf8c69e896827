// A headless application for the boxes: desktop, a status line with one
// definition for help context 0, scripted events; and a help topics file of
// the test's own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "platform/framework/menus/status_line.h"
#include "platform/framework/terminal/application.h"
#include "platform/framework/testing/test_platform.h"

namespace rally::editor::testing {

class TBoxTestApp : public ui::TApplication {
 public:
  using ui::TApplication::TApplication;
  std::unique_ptr<ui::TStatusLine> InitStatusLine(const ui::TRect& extent) override;
};

// Screen rows of the desktop start one below the menu bar.
inline constexpr int kDeskTopRow = 1;

class BoxTest : public ::testing::Test {
 protected:
  BoxTest();
  ~BoxTest() override;

  // Writes the help topics file (Kamenický from UTF-8 lines, LF ends) that
  // ShowHelpTopic reads; without a call the file is missing.
  void WriteHelpFile(std::string_view utf8);

  std::string Row(int y) const { return Platform.Row(y); }
  std::string Text(int x, int y, int width) const { return Platform.Text(x, y, width); }
  std::uint8_t Attr(int x, int y) const { return Platform.Cell(x, y).Attr; }
  // The attribute of colour n of a grey dialog / a cyan window.
  static std::uint8_t DialogAttr(std::uint8_t n);
  static std::uint8_t CyanAttr(std::uint8_t n);

  ui::testing::TTestPlatform Platform;
  TBoxTestApp App{Platform.Events, Platform.Presenter};
  ui::testing::TScriptedEvents& Events = Platform.Events;

 private:
  rally::testing::TempDir Folder;
};

}  // namespace rally::editor::testing
