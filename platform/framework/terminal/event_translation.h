// Terminal input as framework events: keys become evKeyDown, mouse reports
// evMouseDown, evMouseUp and evMouseMove with the position in screen cells.
#pragma once

#include <optional>

#include "platform/framework/event.h"
#include "platform/terminal/key_event.h"

namespace rally::ui {

// Nothing for a press outside the screen model (the terminal may be larger);
// a move or release there is pulled onto its edge, so a drag still ends.
std::optional<TEvent> TranslateInput(const term::InputEvent& input);

}  // namespace rally::ui
