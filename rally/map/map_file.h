// The map data file: 64-byte station records, no header, station k at byte
// 64 * (k - 1). Read whole into a station table; written whole.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rally/map/station_record.h"

namespace rally {

// Entry 0 is a blank record (so neighbour 0 names the empty station);
// entries 1..StationCount hold the map; entries above it, up to the table's
// capacity, are blank stations.
struct StationTable {
  std::vector<StationRecord> Records = std::vector<StationRecord>(1);
  std::size_t StationCount = 0;

  std::size_t Capacity() const { return Records.size() - 1; }
  bool Holds(std::size_t number) const { return number < Records.size(); }
};

// Programs that only read the map open it read-only: a write-protected map
// is perfectly readable. The editor opens it for reading and writing.
enum class MapOpenMode { ReadOnly, ReadWrite };

enum class MapLoadStatus { Loaded, OpenFailed, TooManyStations };

struct MapLoadResult {
  MapLoadStatus Status = MapLoadStatus::Loaded;
  int ErrorCode = 0;            // the stop's open error code (2, 3, 5) when OpenFailed
  int Errno = 0;                // the system's errno when OpenFailed
  std::size_t RecordCount = 0;  // whole records in the file (also when TooManyStations)
  std::size_t ByteCount = 0;    // bytes read, a part of a record after the last included
  StationTable Table;
};

// Loads the map into a table of max(capacity, N) stations. A file of more
// than maxStations whole records is not read (TooManyStations). A read error
// raises the run-time error stop 100.
MapLoadResult LoadMapFile(const std::string& fileName, std::size_t capacity, MapOpenMode mode,
                          std::size_t maxStations = kMaxStationNumber);

// The table of a map file's bytes held in memory (a copy kept in a
// database), as LoadMapFile makes it; bytes after the last whole record are
// no station. Never OpenFailed.
MapLoadResult DecodeMap(std::string_view bytes, std::size_t capacity,
                        std::size_t maxStations = kMaxStationNumber);

// Takes the whole records of a map file, in file order.
class MapRecordSink {
 public:
  virtual ~MapRecordSink() = default;
  // Before the first record, when the file tells its size: how many come.
  virtual void Expect(std::size_t records) { static_cast<void>(records); }
  virtual void Take(const StationRecordBytes& record) = 0;
  // The records of one read, in file order; a sink may take them in one
  // loop of its own, without a call per record.
  virtual void TakeAll(std::span<const StationRecordBytes> records) {
    for (const StationRecordBytes& record : records) Take(record);
  }
};

// Opens and reads the map as LoadMapFile does, but hands each record to the
// sink instead of keeping a table, for programs that need little of each
// station; the result's table stays empty. A pipe shows that it holds too
// many stations only once they are read: the records taken are then to be
// dropped.
MapLoadResult ReadMapRecords(const std::string& fileName, MapOpenMode mode, std::size_t maxStations,
                             MapRecordSink& sink);

// The encoded bytes of stations 1..count of the table, as the file holds them.
std::vector<unsigned char> EncodeMap(const StationTable& table, std::size_t count);

// Writes stations 1..count whole or not at all, as WriteFileAtomically
// does: the old map is never lost. Returns 0 or the errno of the failure.
int SaveMapFile(const std::string& fileName, const StationTable& table, std::size_t count);

// Creates the file with no records, or truncates an existing one. Returns 0
// or the errno of the failure.
int CreateEmptyMapFile(const std::string& fileName);

// Whether a file of that name can be opened for reading.
bool FileExists(const std::string& fileName);

}  // namespace rally
