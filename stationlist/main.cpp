// stationlist: writes "stanice.txt", the stations of a map data file in the
// byte order of their names, each with its number.
#include <iostream>

#include "stationlist/stationlist_run.h"

int main() {
  return rally::RunStationList(std::cin, std::cout, std::cerr);
}
