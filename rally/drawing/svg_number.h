// Numbers as the picture writes them.
#pragma once

#include <string>

namespace rally::drawing {

// A coordinate with at most one decimal, "12.5" or "-3"; the same bytes on
// every run and in every locale.
std::string Num(double value);

}  // namespace rally::drawing
