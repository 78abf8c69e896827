#include "programs/mapcheck/mapcheck_run.h"

#include <istream>
#include <new>
#include <ostream>

#include "common/kamenicky.h"
#include "common/runtime_error.h"
#include "common/standard_streams.h"
#include "rally/map/map_file.h"
#include "rally/map/too_many_stations.h"
#include "rally/map_checks/map_check.h"
#include "rally/map_checks/map_for_check.h"

namespace rally {

namespace {

constexpr std::uint16_t kModule = 0x0005;
constexpr RuntimeErrorPlace kPlacePrompt{kModule, 0x0001};
constexpr RuntimeErrorPlace kPlaceAnswer{kModule, 0x0002};
constexpr RuntimeErrorPlace kPlaceOpen{kModule, 0x0003};
constexpr RuntimeErrorPlace kPlaceCheck{kModule, 0x0004};
constexpr RuntimeErrorPlace kPlaceReport{kModule, 0x0005};
constexpr RuntimeErrorPlace kPlaceMemory{kModule, 0x0006};

int Run(std::istream& in, std::ostream& out, std::ostream& err) {
  out << KamenickyToUtf8("Nazev datoveho souboru: "_kam);
  FlushOrStop(out, kPlacePrompt);
  const std::string fileName = ReadAnswerLine(in, kPlaceAnswer);
  if (fileName.empty()) return 0;

  // Numbers beyond the map's stations are blank stations, as in the old
  // program's table: no link to them pairs up, and their names are empty.
  MapForCheck map;
  const MapLoadResult loaded =
      ReadMapRecords(fileName, MapOpenMode::ReadOnly, kMaxStationNumber, map);
  if (loaded.Status == MapLoadStatus::OpenFailed) RaiseRuntimeError(loaded.ErrorCode, kPlaceOpen);
  if (loaded.Status == MapLoadStatus::TooManyStations) return ReportTooManyStations(err);

  MapCheckResult result;
  try {
    result = CheckLinks(map.Links());
  } catch (const std::bad_alloc&) {
    RaiseRuntimeError(kErrorHeapOverflow, kPlaceCheck);
  }
  WriteMapCheckReport(result, map, out);
  FlushOrStop(out, kPlaceReport);
  return 0;
}

}  // namespace

int RunMapCheck(std::istream& in, std::ostream& out, std::ostream& err) {
  // Out of memory: the map's table, or the report, did not fit.
  return RunToTheStop(kPlaceMemory, err, [&] { return Run(in, out, err); });
}

}  // namespace rally
