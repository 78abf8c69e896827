// Colours come from palettes. A view's colour n is entry n of its own
// palette; the value found is looked up in the owner's palette, and so on up
// to the application, whose table holds the attributes themselves. A view
// with no palette (an empty one) hands the number to its owner unchanged.
// An attribute is a PC colour pair: foreground in the low four bits,
// background in bits 4-6.
#pragma once

#include <cstdint>
#include <span>

namespace rally::ui {

using TPalette = std::span<const std::uint8_t>;

// The application's table (indices from 1).
//   1       desktop background (light grey on blue)
//   2..7    menu bar, menu box and status line: 2 normal text, 3 disabled
//           text, 4 hot letter / key text, 5 selected item, 6 selected
//           disabled item, 7 selected hot letter
//   8..24   blue window, entries 1..17 of the window palette below
//   25..41  cyan window
//   42..58  grey window (dialogs)
inline constexpr std::uint8_t kAppDeskTop = 1;
inline constexpr std::uint8_t kAppMenuNormal = 2;
inline constexpr std::uint8_t kAppMenuDisabled = 3;
inline constexpr std::uint8_t kAppMenuHot = 4;
inline constexpr std::uint8_t kAppMenuSelected = 5;
inline constexpr std::uint8_t kAppMenuSelectedDisabled = 6;
inline constexpr std::uint8_t kAppMenuSelectedHot = 7;

// Window palettes (TWindow::Palette).
inline constexpr int wpBlueWindow = 0;
inline constexpr int wpCyanWindow = 1;
inline constexpr int wpGrayWindow = 2;

// Entries of every window palette, the same for the three kinds. Controls
// map their own small palettes onto these. Entry 1 also reads well as plain
// text on the window's background, and so does entry 8.
inline constexpr std::uint8_t wcFramePassive = 1;
inline constexpr std::uint8_t wcFrameActive = 2;
inline constexpr std::uint8_t wcFrameIcon = 3;  // the close box
inline constexpr std::uint8_t wcStaticText = 4;
inline constexpr std::uint8_t wcLabelNormal = 5;
inline constexpr std::uint8_t wcLabelHighlight = 6;  // the linked control has the focus
inline constexpr std::uint8_t wcLabelHot = 7;
inline constexpr std::uint8_t wcText = 8;  // plain text on the window's background
inline constexpr std::uint8_t wcButtonNormal = 9;
inline constexpr std::uint8_t wcButtonDefault = 10;
inline constexpr std::uint8_t wcButtonFocused = 11;
inline constexpr std::uint8_t wcButtonDisabled = 12;
inline constexpr std::uint8_t wcButtonHot = 13;
inline constexpr std::uint8_t wcButtonShadow = 14;  // shadow blocks on the window background
inline constexpr std::uint8_t wcInputNormal = 15;
inline constexpr std::uint8_t wcInputSelected = 16;
inline constexpr std::uint8_t wcInputArrows = 17;
inline constexpr int kWindowPaletteSize = 17;

// The application's table of attributes.
TPalette ApplicationPalette();
// Entries 1..17 of a window kind, mapping into the application's table.
TPalette WindowPalette(int which);

// What a colour number outside a palette maps to: loud, so it is noticed.
inline constexpr std::uint8_t kErrorAttr = 0x4F;
// Cells under a view's shadow (sfShadow): the character stays, dimmed.
inline constexpr std::uint8_t kShadowAttr = 0x08;

}  // namespace rally::ui
