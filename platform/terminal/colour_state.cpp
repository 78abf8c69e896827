/*
 * Builds the SGR for a colour change and records it as sent, so the caller must write it out.
 */
#include "platform/terminal/colour_state.h"

#include "platform/terminal/colours.h"

namespace rally::term {

std::string ColourState::Switch(int text, int background) {
  if (InForce(text, background)) return {};
  std::string params;
  if (text != Text) params = std::to_string(SgrForeground(text));
  if (background != Background) {
    // With the text colour unchanged, a leading ';' would be an empty parameter, which terminals
    // take as 0, a reset.
    if (!params.empty()) params += ';';
    params += std::to_string(SgrBackground(background));
  }
  Text = text;
  Background = background;
  return "\x1b[" + params + "m";
}

}  // namespace rally::term
