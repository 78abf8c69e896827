#include "stationlist/stationlist_run.h"

#include <fcntl.h>

#include <cerrno>
#include <istream>
#include <new>
#include <ostream>

#include "common/kamenicky.h"
#include "common/map_file.h"
#include "common/runtime_error.h"
#include "common/standard_streams.h"
#include "common/unique_fd.h"
#include "stationlist/station_list.h"

namespace rally {

namespace {

constexpr std::uint16_t kModule = 0x0006;
constexpr RuntimeErrorPlace kPlacePrompt{kModule, 0x0001};
constexpr RuntimeErrorPlace kPlaceAnswer{kModule, 0x0002};
constexpr RuntimeErrorPlace kPlaceOpen{kModule, 0x0003};
constexpr RuntimeErrorPlace kPlaceCreateList{kModule, 0x0004};
constexpr RuntimeErrorPlace kPlaceWriteList{kModule, 0x0005};
constexpr RuntimeErrorPlace kPlaceMemory{kModule, 0x0006};

// Creates the list file anew (replacing one of that name) and writes it.
void WriteListFile(const std::string& path, const std::string& text) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!fd.Valid()) RaiseRuntimeError(OpenErrorCode(errno, path), kPlaceCreateList);
  if (WriteAll(fd.Get(), text.data(), text.size()) != 0 || fd.Close() != 0)
    RaiseRuntimeError(kErrorDiskWrite, kPlaceWriteList);
}

int Run(std::istream& in, std::ostream& out, std::ostream& err, const std::string& listPath) {
  out << KamenickyToUtf8("Nazev souboru: "_kam);
  FlushOrStop(out, kPlacePrompt);
  // An empty answer goes to the OS like any other name and fails to open.
  const std::string fileName = ReadAnswerLine(in, kPlaceAnswer);

  // The whole map is read before the list file is touched: a map that cannot
  // be read leaves an old list as it was.
  StationListCollector list;
  const MapLoadResult map =
      ReadMapRecords(fileName, MapOpenMode::ReadOnly, kMaxStationNumber, list);
  if (map.Status == MapLoadStatus::OpenFailed) RaiseRuntimeError(map.ErrorCode, kPlaceOpen);
  if (map.Status == MapLoadStatus::TooManyStations) return ReportTooManyStations(err);

  WriteListFile(listPath, list.Text());
  return 0;
}

}  // namespace

int RunStationList(std::istream& in, std::ostream& out, std::ostream& err,
                   const std::string& listPath) {
  try {
    return Run(in, out, err, listPath);
  } catch (const RuntimeError& error) {
    return ReportRuntimeError(error, err);
  } catch (const std::bad_alloc&) {
    // The name table, or the list, did not fit in memory.
    return ReportRuntimeError(RuntimeError(kErrorHeapOverflow, kPlaceMemory), err);
  }
}

}  // namespace rally
