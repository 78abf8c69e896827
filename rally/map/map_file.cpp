#include "rally/map/map_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
#include <utility>

#include "common/atomic_file.h"
#include "common/prefault.h"
#include "common/runtime_error.h"
#include "common/unique_fd.h"

namespace rally {

namespace {

constexpr std::uint16_t kModule = 0x0001;
constexpr RuntimeErrorPlace kPlaceRead{kModule, 0x0010};

MapLoadResult OpenFailure(int errnum, const std::string& fileName) {
  MapLoadResult result;
  result.Status = MapLoadStatus::OpenFailed;
  result.Errno = errnum;
  result.ErrorCode = OpenErrorCode(errnum, fileName);
  return result;
}

// The OS takes a name only up to a NUL byte; a name holding one must not open
// the file named by its first part.
bool NameHasNul(const std::string& fileName) {
  return fileName.find('\0') != std::string::npos;
}

// Reads at most `maxBytes` (up to the end of the file) and hands the whole
// records among them to the sink. A chunk at a time, so that the file's
// bytes are never held whole. Returns the bytes read.
std::size_t ReadRecords(int fd, std::size_t maxBytes, MapRecordSink& sink) {
  std::array<StationRecordBytes, 1024> chunk;
  std::size_t total = 0;
  while (total < maxBytes) {
    const std::size_t wanted = std::min(sizeof chunk, maxBytes - total);
    const long n = ReadFully(fd, chunk.data(), wanted);
    if (n < 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);
    total += static_cast<std::size_t>(n);
    // Only the last chunk is short, and bytes after its last whole record
    // are no station.
    sink.TakeAll(std::span(chunk.data(), static_cast<std::size_t>(n) / kStationRecordSize));
    if (static_cast<std::size_t>(n) < wanted) break;
  }
  return total;
}

// Keeps every record, decoded, in a station table.
class TableSink final : public MapRecordSink {
 public:
  explicit TableSink(std::vector<StationRecord>& records) : records_(records) {}
  void Expect(std::size_t records) override {
    records_.reserve(records_.size() + records);
    PrefaultForWriting(records_.data() + records_.size(), records * sizeof(StationRecord));
  }
  void Take(const StationRecordBytes& record) override {
    records_.push_back(DecodeStationRecord(record));
  }

 private:
  std::vector<StationRecord>& records_;
};

}  // namespace

MapLoadResult ReadMapRecords(const std::string& fileName, MapOpenMode mode, std::size_t maxStations,
                             MapRecordSink& sink) {
  if (NameHasNul(fileName)) return OpenFailure(ENOENT, fileName);
  const int flags = (mode == MapOpenMode::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  UniqueFd fd(::open(fileName.c_str(), flags));
  if (!fd.Valid()) return OpenFailure(errno, fileName);
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0) return OpenFailure(errno, fileName);
  if (S_ISDIR(st.st_mode)) return OpenFailure(EISDIR, fileName);

  MapLoadResult result;
  std::size_t bytes = 0;
  if (S_ISREG(st.st_mode)) {
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size / kStationRecordSize > maxStations) {
      result.Status = MapLoadStatus::TooManyStations;
      result.RecordCount = size / kStationRecordSize;
      return result;
    }
    sink.Expect(size / kStationRecordSize);
    bytes = ReadRecords(fd.Get(), size, sink);
  } else {
    // A pipe or a device tells no size: one byte beyond the most a map may
    // hold shows that it holds too much.
    const std::size_t byteLimit = (maxStations + 1) * kStationRecordSize - 1;
    bytes = ReadRecords(fd.Get(), byteLimit + 1, sink);
    if (bytes > byteLimit) {
      result.Status = MapLoadStatus::TooManyStations;
      result.RecordCount = maxStations + 1;
      return result;
    }
  }
  if (fd.Close() != 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);
  result.RecordCount = bytes / kStationRecordSize;
  result.ByteCount = bytes;
  return result;
}

MapLoadResult LoadMapFile(const std::string& fileName, std::size_t capacity, MapOpenMode mode,
                          std::size_t maxStations) {
  std::vector<StationRecord> records(1);
  TableSink sink(records);
  MapLoadResult result = ReadMapRecords(fileName, mode, maxStations, sink);
  if (result.Status != MapLoadStatus::Loaded) return result;
  result.Table.StationCount = result.RecordCount;
  records.resize(std::max(capacity, result.RecordCount) + 1);
  result.Table.Records = std::move(records);
  return result;
}

MapLoadResult DecodeMap(std::string_view bytes, std::size_t capacity, std::size_t maxStations) {
  MapLoadResult result;
  result.RecordCount = bytes.size() / kStationRecordSize;
  result.ByteCount = bytes.size();
  if (result.RecordCount > maxStations) {
    result.Status = MapLoadStatus::TooManyStations;
    return result;
  }
  std::vector<StationRecord> records(1);
  records.reserve(std::max(capacity, result.RecordCount) + 1);
  for (std::size_t k = 0; k < result.RecordCount; ++k) {
    StationRecordBytes record;
    std::copy_n(bytes.data() + k * kStationRecordSize, kStationRecordSize, record.begin());
    records.push_back(DecodeStationRecord(record));
  }
  result.Table.StationCount = result.RecordCount;
  records.resize(std::max(capacity, result.RecordCount) + 1);
  result.Table.Records = std::move(records);
  return result;
}

std::vector<unsigned char> EncodeMap(const StationTable& table, std::size_t count) {
  std::vector<unsigned char> bytes;
  bytes.reserve(count * kStationRecordSize);
  for (std::size_t k = 1; k <= count; ++k) {
    const StationRecordBytes record = EncodeStationRecord(table.Records.at(k));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

int SaveMapFile(const std::string& fileName, const StationTable& table, std::size_t count) {
  const std::vector<unsigned char> bytes = EncodeMap(table, count);
  return WriteFileAtomically(
      fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int CreateEmptyMapFile(const std::string& fileName) {
  if (NameHasNul(fileName)) return ENOENT;
  UniqueFd fd(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!fd.Valid()) return errno;
  return fd.Close();
}

bool FileExists(const std::string& fileName) {
  if (NameHasNul(fileName)) return false;
  UniqueFd fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return false;
  struct stat st;
  return ::fstat(fd.Get(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace rally
