/*
 * Builds the attribute table at the end of every colour lookup, and the maps that lead a window's
 * entries into it. Both are computed at compile time from the same layout: desktop, menu entries,
 * then the blue, cyan and grey windows. A change to the layout must be made in both builders and
 * in the index constants of the header.
 */
#include "platform/framework/palette.h"

#include <array>

namespace rally::ui {
namespace {

// Colours of one window kind, entries wcFramePassive .. wcInputArrows.
using TWindowColours = std::array<std::uint8_t, kWindowPaletteSize>;

constexpr TWindowColours kBlueColours = {
    0x17, 0x1F, 0x1A,                    // frame passive, active, icons
    0x1E,                                // static text
    0x17, 0x1F, 0x1E, 0x17,              // label normal, highlighted, hot; plain text
    0x20, 0x2B, 0x2F, 0x18, 0x2E, 0x10,  // buttons: normal, default, focused, disabled, hot, shadow
    0x1F, 0x2F, 0x1A,                    // input line: text, selection, arrows
};
// Same entry order as the blue table; the controls' palettes depend on it.
constexpr TWindowColours kCyanColours = {
    0x31, 0x3F, 0x3A, 0x30, 0x30, 0x3F, 0x3E, 0x30, 0x20,
    0x2B, 0x2F, 0x38, 0x2E, 0x30, 0x1F, 0x2F, 0x1A,
};
constexpr TWindowColours kGrayColours = {
    0x70, 0x7F, 0x7A, 0x70, 0x70, 0x7F, 0x7E, 0x70, 0x20,
    0x2B, 0x2F, 0x78, 0x2E, 0x70, 0x1F, 0x2F, 0x1A,
};

constexpr int kMenuEntries = 6;
constexpr int kAppSize = 1 + kMenuEntries + 3 * kWindowPaletteSize;

constexpr std::array<std::uint8_t, kAppSize> MakeApplicationColours() {
  std::array<std::uint8_t, kAppSize> table{};
  table[0] = 0x17;  // desktop: light grey on blue
  const std::array<std::uint8_t, kMenuEntries> menu = {0x70, 0x78, 0x74, 0x20, 0x28, 0x24};
  for (int i = 0; i < kMenuEntries; ++i) table[1 + i] = menu[i];
  const std::array<const TWindowColours*, 3> kinds = {&kBlueColours, &kCyanColours, &kGrayColours};
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < kWindowPaletteSize; ++i) {
      // The array counts from 0 but palette entries from 1: the first grey colour goes to index 1
      // + 6 + 2 * 17 = 41, which is entry 42.
      table[1 + kMenuEntries + k * kWindowPaletteSize + i] = (*kinds[k])[i];
    }
  }
  return table;
}

constexpr std::array<std::uint8_t, kAppSize> kApplicationColours = MakeApplicationColours();

constexpr std::array<std::uint8_t, kWindowPaletteSize> MakeWindowMap(int which) {
  std::array<std::uint8_t, kWindowPaletteSize> map{};
  for (int i = 0; i < kWindowPaletteSize; ++i) {
    // The 2 is the desktop entry plus one for counting from 1, so the blue map starts at 2 + 6 =
    // 8.
    map[i] = static_cast<std::uint8_t>(2 + kMenuEntries + which * kWindowPaletteSize + i);
  }
  return map;
}

// Indexed by the wp constants, so the order here must follow their values 0, 1 and 2.
constexpr std::array<std::array<std::uint8_t, kWindowPaletteSize>, 3> kWindowMaps = {
    MakeWindowMap(wpBlueWindow), MakeWindowMap(wpCyanWindow), MakeWindowMap(wpGrayWindow)};

// Pins both ends of the window range: the last grey entry is 2 + 6 + 2 * 17 + 16 = 58, the size of
// the application's table.
static_assert(kWindowMaps[0][0] == 8 && kWindowMaps[2][kWindowPaletteSize - 1] == 58);

}  // namespace

// The span refers to a table with static storage, so callers may keep it.
TPalette ApplicationPalette() {
  return kApplicationColours;
}

TPalette WindowPalette(int which) {
  // An unknown window kind falls back to blue instead of indexing outside the maps.
  if (which < wpBlueWindow || which > wpGrayWindow) which = wpBlueWindow;
  return kWindowMaps[static_cast<std::size_t>(which)];
}

}  // namespace rally::ui
