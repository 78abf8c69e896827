/*
 * Asks for the name of a map file, loads the map read-only, checks its links and prints the
 * findings. Run takes these steps in order, and a step that fails throws a RuntimeError carrying
 * the place number of that step. RunMapCheck wraps Run and turns what is thrown into the value it
 * returns.
 */
#include "checker/mapcheck_run.h"

#include <istream>
#include <new>
#include <ostream>

#include "checker/map_check.h"
#include "common/kamenicky.h"
#include "common/map_file.h"
#include "common/runtime_error.h"
#include "common/standard_streams.h"

namespace rally {

namespace {

constexpr std::uint16_t kModule = 0x0005;
constexpr RuntimeErrorPlace kPlacePrompt{kModule, 0x0001};
constexpr RuntimeErrorPlace kPlaceAnswer{kModule, 0x0002};
constexpr RuntimeErrorPlace kPlaceOpen{kModule, 0x0003};
constexpr RuntimeErrorPlace kPlaceCheck{kModule, 0x0004};
constexpr RuntimeErrorPlace kPlaceReport{kModule, 0x0005};
constexpr RuntimeErrorPlace kPlaceMemory{kModule, 0x0006};

// The checker keeps the table the old program had: numbers N + 1..350 are
// blank stations.
constexpr std::size_t kCheckerCapacity = 350;

int Run(std::istream& in, std::ostream& out, std::ostream& err) {
  out << KamenickyToUtf8("Nazev datoveho souboru: "_kam);
  FlushOrStop(out, kPlacePrompt);
  const std::string fileName = ReadAnswerLine(in, kPlaceAnswer);
  // An empty answer ends the run with 0 before anything is opened.
  if (fileName.empty()) return 0;

  const MapLoadResult map = LoadMapFile(fileName, kCheckerCapacity, MapOpenMode::ReadOnly);
  if (map.Status == MapLoadStatus::OpenFailed) RaiseRuntimeError(map.ErrorCode, kPlaceOpen);
  if (map.Status == MapLoadStatus::TooManyStations) return ReportTooManyStations(err);

  MapCheckResult result;
  try {
    result = CheckMap(map.Table);
  } catch (const std::bad_alloc&) {
    // Caught here and not left to RunMapCheck, so that a check that runs out of memory carries
    // kPlaceCheck and not the general kPlaceMemory.
    RaiseRuntimeError(kErrorHeapOverflow, kPlaceCheck);
  }
  WriteMapCheckReport(result, map.Table, out);
  FlushOrStop(out, kPlaceReport);
  // Link errors in the map do not change the result: it is 0 whatever ErrorCount is.
  return 0;
}

}  // namespace

int RunMapCheck(std::istream& in, std::ostream& out, std::ostream& err) {
  try {
    return Run(in, out, err);
  } catch (const RuntimeError& error) {
    return ReportRuntimeError(error, err);
  } catch (const std::bad_alloc&) {
    // The map's table, or the report, did not fit in memory.
    return ReportRuntimeError(RuntimeError(kErrorHeapOverflow, kPlaceMemory), err);
  }
}

}  // namespace rally
