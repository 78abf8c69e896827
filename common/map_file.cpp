/*
 * Reads a map file into a table of stations and writes such a table back. The file is a plain run
 * of records of kStationRecordSize bytes, and record k of the file, counted from 1, is Records[k]
 * in the table. A name that cannot be opened or a map that is too large comes back as a status,
 * while a failed read raises a runtime error. Saving encodes all the bytes first and then hands
 * them to the atomic writer.
 */
#include "common/map_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/atomic_file.h"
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

// Reads the rest of a file of unknown size (a pipe, a device), at most
// `limit` bytes; more than that only sets `overflow`.
std::vector<unsigned char> ReadStream(int fd, std::size_t limit, bool& overflow) {
  std::vector<unsigned char> bytes;
  unsigned char chunk[65536];
  overflow = false;
  for (;;) {
    const long n = ReadFully(fd, chunk, sizeof chunk);
    if (n < 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      overflow = true;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
    // A chunk that is not full is taken as the end of the input, which saves one more read.
    if (static_cast<std::size_t>(n) < sizeof chunk) break;
  }
  return bytes;
}

}  // namespace

MapLoadResult LoadMapFile(const std::string& fileName, std::size_t capacity, MapOpenMode mode,
                          std::size_t maxStations) {
  if (NameHasNul(fileName)) return OpenFailure(ENOENT, fileName);
  const int flags = (mode == MapOpenMode::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  UniqueFd fd(::open(fileName.c_str(), flags));
  if (!fd.Valid()) return OpenFailure(errno, fileName);
  // The status is taken from the open descriptor and not from the name, so it describes the very
  // file that is read below.
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0) return OpenFailure(errno, fileName);
  // A folder can be opened with O_RDONLY, so it has to be refused here.
  if (S_ISDIR(st.st_mode)) return OpenFailure(EISDIR, fileName);

  MapLoadResult result;
  // The largest size that still holds no more than maxStations whole records. With maxStations 2
  // it is three records less one byte: two records and an incomplete tail pass, as they do in the
  // division for regular files.
  const std::size_t byteLimit = (maxStations + 1) * kStationRecordSize - 1;
  std::vector<unsigned char> bytes;
  if (S_ISREG(st.st_mode)) {
    const auto size = static_cast<std::size_t>(st.st_size);
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (size / kStationRecordSize > maxStations) {
      result.Status = MapLoadStatus::TooManyStations;
      result.RecordCount = size / kStationRecordSize;
      return result;
    }
    bytes.resize(size);
    const long n = ReadFully(fd.Get(), bytes.data(), size);
    if (n < 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);
    // The file may have become shorter since fstat; only the bytes really read count.
    bytes.resize(static_cast<std::size_t>(n));
  } else {
    bool overflow = false;
    bytes = ReadStream(fd.Get(), byteLimit, overflow);
    if (overflow) {
      result.Status = MapLoadStatus::TooManyStations;
      // Reading stopped at the limit, so the true number is unknown; this is the least it can be.
      result.RecordCount = maxStations + 1;
      return result;
    }
  }
  if (fd.Close() != 0) RaiseRuntimeError(kErrorDiskRead, kPlaceRead);

  // The division drops an incomplete record at the end.
  const std::size_t count = bytes.size() / kStationRecordSize;
  result.RecordCount = count;
  result.Table.StationCount = count;
  // One more than the highest number, as index 0 is not filled from the file. With capacity 350, a
  // map of 120 records gives 351 entries, 121 to 350 left as default records; a map of 400 gives
  // 401.
  result.Table.Records.resize(std::max(capacity, count) + 1);
  for (std::size_t k = 1; k <= count; ++k) {
    StationRecordBytes record;
    std::memcpy(record.data(), bytes.data() + (k - 1) * kStationRecordSize, kStationRecordSize);
    result.Table.Records[k] = DecodeStationRecord(record);
  }
  return result;
}

// Writes records 1 to count, whatever StationCount says; a count beyond the table makes at() throw
// std::out_of_range.
std::vector<unsigned char> EncodeMap(const StationTable& table, std::size_t count) {
  std::vector<unsigned char> bytes;
  bytes.reserve(count * kStationRecordSize);
  for (std::size_t k = 1; k <= count; ++k) {
    const StationRecordBytes record = EncodeStationRecord(table.Records.at(k));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// Returns 0 or an errno. The default durability applies, so the call waits until the file is on
// the disk.
int SaveMapFile(const std::string& fileName, const StationTable& table, std::size_t count) {
  const std::vector<unsigned char> bytes = EncodeMap(table, count);
  return WriteFileAtomically(
      fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A file already under this name is emptied in place and keeps its permissions; 0666 less the
// umask applies only to a new one.
int CreateEmptyMapFile(const std::string& fileName) {
  if (NameHasNul(fileName)) return ENOENT;
  UniqueFd fd(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!fd.Valid()) return errno;
  return fd.Close();
}

// Tests by opening for reading, so a file the user may not read gives false, as a folder does.
bool FileExists(const std::string& fileName) {
  if (NameHasNul(fileName)) return false;
  UniqueFd fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return false;
  struct stat st;
  return ::fstat(fd.Get(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace rally
