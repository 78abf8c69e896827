// mapcheck: reports the links of a map data file that are not mutual or
// carry different distances.
#include <iostream>

#include "checker/mapcheck_run.h"

int main() {
  // Unsynced streams report a failed read of standard input as an error;
  // the C streams beneath would make it look like the end of the input.
  std::ios::sync_with_stdio(false);
  return rally::RunMapCheck(std::cin, std::cout, std::cerr);
}
