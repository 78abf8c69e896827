// Command numbers the framework itself uses. Applications use other numbers
// (above 99 keeps clear of these).
#pragma once

#include <cstdint>

namespace rally::ui {

inline constexpr std::uint16_t cmValid = 0;
inline constexpr std::uint16_t cmQuit = 1;
inline constexpr std::uint16_t cmError = 2;
inline constexpr std::uint16_t cmMenu = 3;
inline constexpr std::uint16_t cmClose = 4;
inline constexpr std::uint16_t cmZoom = 5;
inline constexpr std::uint16_t cmResize = 6;
inline constexpr std::uint16_t cmNext = 7;
inline constexpr std::uint16_t cmPrev = 8;
inline constexpr std::uint16_t cmHelp = 9;
inline constexpr std::uint16_t cmOK = 10;
inline constexpr std::uint16_t cmCancel = 11;
inline constexpr std::uint16_t cmYes = 12;
inline constexpr std::uint16_t cmNo = 13;
// Broadcast by a dialog on Enter (put with PutEvent): the default button
// presses itself. While a button has the focus it is the default one.
inline constexpr std::uint16_t cmDefault = 14;

// Broadcasts to the owner group, InfoPtr the view concerned:
// a view got / lost the focus (labels highlight themselves on these) ...
inline constexpr std::uint16_t cmReceivedFocus = 50;
inline constexpr std::uint16_t cmReleasedFocus = 51;
// ... a button got the focus and acts as the default button for now /
// lost it, so the real default button takes the part again.
inline constexpr std::uint16_t cmGrabDefault = 52;
inline constexpr std::uint16_t cmReleaseDefault = 53;

// Help context of views that have none.
inline constexpr std::uint16_t hcNoContext = 0;

}  // namespace rally::ui
