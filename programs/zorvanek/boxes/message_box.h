// Message boxes: every question, notice and error of the editor. A box is a
// TArrowDialog with a title by its kind, a static text and a centred row of
// buttons; it runs modally and returns the command that ended it (cmCancel
// after Esc or the close box).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/framework/controls/format_str.h"
#include "platform/framework/geometry.h"

namespace rally::editor {

// Kinds (the two lowest bits of the options).
inline constexpr std::uint16_t mfWarning = 0x0000;
inline constexpr std::uint16_t mfError = 0x0001;
inline constexpr std::uint16_t mfInformation = 0x0002;
inline constexpr std::uint16_t mfConfirmation = 0x0003;

// Buttons, always placed in this order.
inline constexpr std::uint16_t mfYesButton = 0x0100;     // "~A~no", cmYes
inline constexpr std::uint16_t mfNoButton = 0x0200;      // "~N~e", cmNo
inline constexpr std::uint16_t mfOKButton = 0x0400;      // "~O~.k.", cmOK
inline constexpr std::uint16_t mfCancelButton = 0x0800;  // "~Z~pět", cmCancel

inline constexpr std::uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;

// Centred over, and run in, the application instead of the desktop.
inline constexpr std::uint16_t mfInsertInApp = 0x0080;

// Help context of a message box: this plus its kind.
inline constexpr std::uint16_t hcMessageBox = 65024;

// Text in Kamenický; character 13 starts a line, a line beginning with
// character 3 is centred. With params the text is formatted first
// (FormatStr). At most 255 characters are shown. A 40 x 9 box centred over
// the desktop (the application with mfInsertInApp).
std::uint16_t MessageBox(std::string_view text, const ui::FormatParams* params,
                         std::uint16_t options);
std::uint16_t MessageBox(std::string_view text, std::uint16_t options);
// The same in a box of the caller's bounds (in the desktop's, or with
// mfInsertInApp the application's, coordinates).
std::uint16_t MessageBoxRect(const ui::TRect& bounds, std::string_view text,
                             const ui::FormatParams* params, std::uint16_t options);

}  // namespace rally::editor
