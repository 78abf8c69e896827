// The PC colours the terminal writes with, so that a change of colour sends
// only the SGR parameter that differs and none while the colours stay.
#pragma once

#include <string>

namespace rally::term {

class ColourState {
 public:
  // The SGR that makes the terminal write in these PC colours (text 0..15,
  // background 0..7); empty when they are already in force.
  std::string Switch(int text, int background);

  // Colours in force are unknown (start, after anything else wrote).
  void Forget() { Text = Background = -1; }

  bool InForce(int text, int background) const { return Text == text && Background == background; }

 private:
  int Text = -1;
  int Background = -1;
};

}  // namespace rally::term
