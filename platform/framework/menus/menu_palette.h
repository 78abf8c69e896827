// The colours the menu bar and its dropped boxes share: one palette, mapped
// onto the application's menu attributes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/framework/palette.h"

namespace rally::ui::menu_colours {

inline constexpr std::uint8_t kNormal = 1;
inline constexpr std::uint8_t kHot = 3;
inline constexpr std::uint8_t kSelected = 4;
inline constexpr std::uint8_t kSelectedHot = 6;
inline constexpr std::array<std::uint8_t, 6> kMenuPalette = {
    kAppMenuNormal,   kAppMenuDisabled,         kAppMenuHot,
    kAppMenuSelected, kAppMenuSelectedDisabled, kAppMenuSelectedHot,
};

}  // namespace rally::ui::menu_colours
