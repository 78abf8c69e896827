// mapcheck: reports the links of a map data file that are not mutual or
// carry different distances.
#include <iostream>

#include "checker/mapcheck_run.h"

int main() {
  return rally::RunMapCheck(std::cin, std::cout, std::cerr);
}
