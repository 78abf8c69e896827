/*
 * Gives the box tests a small application and points the help lookup at a file in a temporary
 * folder. The constructor redirects the global HelpFileSource and the destructor puts
 * HelpFileCandidates back, so the change does not outlive the test.
 */
#include "programs/zorvanek/boxes/tests/box_test_app.h"

#include <fstream>

#include "common/kamenicky.h"
#include "platform/framework/palette.h"
#include "programs/zorvanek/boxes/help_window.h"
#include "programs/zorvanek/help_file_location.h"

namespace rally::editor::testing {

namespace {

// ShowHelpTopic looks only here while a test runs.
std::string HelpPath;
// HelpFileSource is a plain function pointer and carries no state, so the path comes from a
// variable of this file.
std::vector<std::string> TestHelpFiles() {
  return {HelpPath};
}

// Both palettes are numbered from 1: colour n of the window gives an index into the application
// palette, hence the two subtractions. n must be at least 1.
std::uint8_t WindowAttr(int palette, std::uint8_t n) {
  return ui::ApplicationPalette()[ui::WindowPalette(palette)[n - 1] - 1];
}

}  // namespace

std::unique_ptr<ui::TStatusLine> TBoxTestApp::InitStatusLine(const ui::TRect& extent) {
  ui::TRect bounds = extent;
  bounds.A.Y = bounds.B.Y - 1;
  ui::TStatusDefs defs;
  // Covers help context 0 alone, so boxes with their own context leave the status line blank.
  defs.emplace_back(0, 0, ui::StdStatusKeys({{"~Alt-X~ Konec", ui::kbAltX, ui::cmQuit}}));
  return std::make_unique<ui::TStatusLine>(bounds, std::move(defs));
}

BoxTest::BoxTest() {
  HelpPath = Folder.File(kHelpFileName);
  HelpFileSource = TestHelpFiles;
  App.InitScreenViews();
}

BoxTest::~BoxTest() {
  HelpFileSource = HelpFileCandidates;
}

void BoxTest::WriteHelpFile(std::string_view utf8) {
  std::ofstream(HelpPath, std::ios::binary) << Utf8ToKamenicky(utf8);
}

std::uint8_t BoxTest::DialogAttr(std::uint8_t n) {
  return WindowAttr(ui::wpGrayWindow, n);
}
std::uint8_t BoxTest::CyanAttr(std::uint8_t n) {
  return WindowAttr(ui::wpCyanWindow, n);
}

}  // namespace rally::editor::testing
