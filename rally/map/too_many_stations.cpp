/*
 * Writes one Czech line naming the limit of 65535 stations, flushes it and returns exit status 1.
 */
#include "rally/map/too_many_stations.h"

#include <ostream>

#include "common/kamenicky.h"
#include "rally/map/station_record.h"

namespace rally {

int ReportTooManyStations(std::ostream& err) {
  err << KamenickyToUtf8("Mapa má víc než "_kam) << kMaxStationNumber
      << KamenickyToUtf8(" stanic, nelze ji zpracovat."_kam) << '\n';
  err.flush();
  return 1;
}

}  // namespace rally
