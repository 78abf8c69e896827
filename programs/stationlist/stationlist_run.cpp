#include "programs/stationlist/stationlist_run.h"

#include <cerrno>
#include <istream>
#include <ostream>

#include "common/atomic_file.h"
#include "common/kamenicky.h"
#include "common/runtime_error.h"
#include "common/standard_streams.h"
#include "common/unique_fd.h"
#include "programs/stationlist/station_list.h"
#include "rally/map/map_file.h"
#include "rally/map/too_many_stations.h"

namespace rally {

namespace {

constexpr std::uint16_t kModule = 0x0006;
constexpr RuntimeErrorPlace kPlacePrompt{kModule, 0x0001};
constexpr RuntimeErrorPlace kPlaceAnswer{kModule, 0x0002};
constexpr RuntimeErrorPlace kPlaceOpen{kModule, 0x0003};
constexpr RuntimeErrorPlace kPlaceCreateList{kModule, 0x0004};
constexpr RuntimeErrorPlace kPlaceWriteList{kModule, 0x0005};
constexpr RuntimeErrorPlace kPlaceMemory{kModule, 0x0006};

// The list's text, made as it goes to the file.
class ListFileContents final : public FileContents {
 public:
  explicit ListFileContents(const StationListCollector& list) : list_(list) {}
  std::size_t Size() const override { return list_.TextSize(); }
  int WriteTo(int fd) override {
    int err = 0;
    list_.WriteText([&](std::string_view piece) {
      err = WriteAll(fd, piece.data(), piece.size());
      return err == 0;
    });
    return err;
  }

 private:
  const StationListCollector& list_;
};

// Replaces the list file whole, so a full disk or a size limit leaves the
// old list as it was; a list is made again from its map, so it is not waited
// onto the disk. A file that was made but could not be written whole is
// the write error; every other failure means the list cannot be created.
void WriteListFile(const std::string& path, const StationListCollector& list) {
  ListFileContents contents(list);
  const int err = WriteFileAtomically(path, contents, WriteDurability::ToSystem);
  if (err == 0) return;
  if (err == ENOSPC || err == EDQUOT || err == EFBIG || err == EIO)
    RaiseRuntimeError(kErrorDiskWrite, kPlaceWriteList);
  RaiseRuntimeError(OpenErrorCode(err, path), kPlaceCreateList);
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

  WriteListFile(listPath, list);
  return 0;
}

}  // namespace

int RunStationList(std::istream& in, std::ostream& out, std::ostream& err,
                   const std::string& listPath) {
  // Out of memory: the name table, or the list, did not fit.
  return RunToTheStop(kPlaceMemory, err, [&] { return Run(in, out, err, listPath); });
}

}  // namespace rally
