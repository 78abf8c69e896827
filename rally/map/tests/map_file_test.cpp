/*
 * Exercises loading, decoding, saving and creating map files on real files in a temporary folder,
 * and on a pipe. Most tests build the expected bytes with Station and RecordBytes, pass them
 * through the loader or the saver, and compare tables or file contents. Tests that need dropped
 * privileges or a file size limit run that part through RunInChild, because neither could simply
 * be undone in the test program itself. There a status of 0 means success, and codes such as 10 or
 * 11 tell which step failed.
 */
#include "rally/map/map_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "common/runtime_error.h"
#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

std::string RecordBytes(const StationRecord& record) {
  const StationRecordBytes bytes = EncodeStationRecord(record);
  return std::string(bytes.begin(), bytes.end());
}

// With the default arguments the east slot is {0, 0}, the same as no link.
StationRecord Station(std::string_view name, std::uint16_t east = 0, std::uint8_t km = 0) {
  StationRecord record;
  record.SetName(name);
  record.Link(Direction::East) = {east, km};
  return record;
}

// Counts the folder's own entries without going into subfolders. The save tests use it to show
// that no temporary file stays behind.
std::size_t EntriesIn(const std::string& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                std::filesystem::directory_iterator()));
}

TEST(LoadMapFileTest, WholeRecordsOnlyAndTheTableReachesCapacity) {
  TempDir dir;
  const std::string empty = dir.File("empty"), partial = dir.File("partial");
  WriteFileBytes(empty, "");
  const MapLoadResult none = LoadMapFile(empty, 350, MapOpenMode::ReadOnly);
  ASSERT_EQ(none.Status, MapLoadStatus::Loaded);
  EXPECT_EQ(none.Table.StationCount, 0u);

  // 100 bytes: one station, the other 36 bytes ignored.
  StationRecordBytes first;
  // The bytes run from 200 down to 137, so no two are alike, and both length bytes (200 at offset
  // 0, 155 at offset 45) exceed their fields. The round trip below must still give back the same
  // 64 bytes.
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<std::uint8_t>(200 - i);
  WriteFileBytes(partial, std::string(first.begin(), first.end()) + std::string(36, 'x'));
  const MapLoadResult one = LoadMapFile(partial, 350, MapOpenMode::ReadOnly);
  ASSERT_EQ(one.Status, MapLoadStatus::Loaded);
  EXPECT_EQ(one.Table.StationCount, 1u);
  EXPECT_EQ(one.RecordCount, 1u);
  EXPECT_EQ(EncodeStationRecord(one.Table.Records[1]), first);
  // Stations are numbered from 1, so a capacity of 350 means records 0 to 350. Record 0 and the
  // records behind the last station stay blank, and 351 is the first number not held.
  EXPECT_EQ(one.Table.Capacity(), 350u);
  EXPECT_TRUE(one.Table.Records[0] == StationRecord{});
  EXPECT_TRUE(one.Table.Records[350] == StationRecord{});
  EXPECT_FALSE(one.Table.Holds(351));
}

TEST(LoadMapFileTest, LargerMapThanCapacityIsLoadedWhole) {
  TempDir dir;
  std::string bytes;
  for (int k = 1; k <= 5; ++k)
    bytes += RecordBytes(Station(std::string("S").append(std::to_string(k))));
  WriteFileBytes(dir.File("map"), bytes);
  // The capacity of 3 is the least size of the table, not a limit: five records still give five
  // stations.
  const MapLoadResult result = LoadMapFile(dir.File("map"), 3, MapOpenMode::ReadOnly);
  ASSERT_EQ(result.Status, MapLoadStatus::Loaded);
  EXPECT_EQ(result.Table.StationCount, 5u);
  EXPECT_EQ(result.Table.Records[5].Name(), "S5");
}

TEST(LoadMapFileTest, AMapOfManyChunksIsReadWhole) {
  TempDir dir;
  std::string bytes;
  for (int k = 1; k <= 2500; ++k) bytes += RecordBytes(Station(std::to_string(k)));
  WriteFileBytes(dir.File("map"), bytes + "tail");
  const MapLoadResult result = LoadMapFile(dir.File("map"), 350, MapOpenMode::ReadOnly);
  ASSERT_EQ(result.Status, MapLoadStatus::Loaded);
  ASSERT_EQ(result.Table.StationCount, 2500u);
  // Each station's name is its number, so a record lost or read twice where two chunks meet would
  // show as a wrong name behind that place.
  for (const std::size_t k : {1u, 1024u, 1025u, 2048u, 2049u, 2500u})
    EXPECT_EQ(result.Table.Records[k].Name(), std::to_string(k));
}

TEST(DecodeMapTest, BytesInMemoryGiveTheTableThatTheFileWould) {
  TempDir dir;
  std::string bytes;
  for (int k = 1; k <= 5; ++k) bytes += RecordBytes(Station("S" + std::to_string(k), 6 - k, 9));
  bytes += "tail";
  WriteFileBytes(dir.File("map"), bytes);
  // One capacity lies below the five records and one far above, so both a table grown by the data
  // and one padded with blank records are compared.
  for (const std::size_t capacity : {3u, 500u}) {
    const MapLoadResult fromFile = LoadMapFile(dir.File("map"), capacity, MapOpenMode::ReadOnly);
    const MapLoadResult decoded = DecodeMap(bytes, capacity);
    ASSERT_EQ(decoded.Status, MapLoadStatus::Loaded);
    EXPECT_EQ(decoded.RecordCount, 5u);
    EXPECT_EQ(decoded.Table.StationCount, 5u);
    EXPECT_EQ(decoded.ByteCount, fromFile.ByteCount);  // the tail shows it is no map
    EXPECT_TRUE(decoded.Table.Records == fromFile.Table.Records) << capacity;
  }
  // The last argument is the highest number of stations accepted: five records against a limit of
  // 4 are refused.
  EXPECT_EQ(DecodeMap(bytes, 500, 4).Status, MapLoadStatus::TooManyStations);
}

TEST(LoadMapFileTest, OpenFailuresCarryTheStopCode) {
  TempDir dir;
  WriteFileBytes(dir.File("plain"), "");
  struct Case {
    std::string Name;
    int Code;
  };
  // The code tells which part of the path failed: a missing last name is "file not found", a
  // missing folder or a plain file used as a folder is "path not found", and a folder opened as a
  // map is "access denied". The last name holds a NUL byte; cut off there, it would open the
  // existing file "plain", so it has to fail instead.
  const Case cases[] = {
      {dir.File("missing"), kErrorFileNotFound},
      {"", kErrorFileNotFound},
      {dir.File("no-folder/map"), kErrorPathNotFound},
      {dir.File("plain/map"), kErrorPathNotFound},
      {dir.Path(), kErrorAccessDenied},
      {dir.File("plain") + std::string(1, '\0') + "x", kErrorFileNotFound},
  };
  for (const Case& c : cases) {
    for (MapOpenMode mode : {MapOpenMode::ReadOnly, MapOpenMode::ReadWrite}) {
      const MapLoadResult result = LoadMapFile(c.Name, 10, mode);
      EXPECT_EQ(result.Status, MapLoadStatus::OpenFailed) << c.Name;
      EXPECT_EQ(result.ErrorCode, c.Code) << c.Name;
    }
  }
}

TEST(LoadMapFileTest, WriteProtectedMapOpensReadOnly) {
  TempDir dir;
  const std::string map = dir.File("map"), locked = dir.File("locked");
  WriteFileBytes(map, RecordBytes(Station("Brno")));
  WriteFileBytes(locked, "");
  ::chmod(map.c_str(), 0444);
  ::chmod(locked.c_str(), 0);
  const int status = testing::RunInChild([&] {
    // Root may open files whatever their mode bits say, so without this step the refusals below
    // would not happen.
    if (!testing::DropPrivileges()) return 10;
    const MapLoadResult readOnly = LoadMapFile(map, 10, MapOpenMode::ReadOnly);
    if (readOnly.Status != MapLoadStatus::Loaded || readOnly.Table.Records[1].Name() != "Brno")
      return 11;
    // The same file that just loaded must fail here at opening, so that a caller who means to
    // write learns of the protection before any editing.
    const MapLoadResult readWrite = LoadMapFile(map, 10, MapOpenMode::ReadWrite);
    if (readWrite.Status != MapLoadStatus::OpenFailed || readWrite.ErrorCode != 5) return 12;
    const MapLoadResult unreadable = LoadMapFile(locked, 10, MapOpenMode::ReadOnly);
    if (unreadable.Status != MapLoadStatus::OpenFailed || unreadable.ErrorCode != 5) return 13;
    return 0;
  });
  EXPECT_EQ(status, 0);
}

TEST(LoadMapFileTest, TooManyRecordsAreRefusedUnread) {
  TempDir dir;
  const std::string big = dir.File("big"), full = dir.File("full");
  // Sparse files: 65,536 records, and 65,535 records plus 63 stray bytes.
  WriteFileBytes(big, "");
  ::truncate(big.c_str(), 65536 * 64);
  WriteFileBytes(full, "");
  ::truncate(full.c_str(), 65535 * 64 + 63);

  // 65,536 records are one more than a 16-bit link can number. The count is still reported, for
  // the caller's message.
  const MapLoadResult refused = LoadMapFile(big, 350, MapOpenMode::ReadOnly);
  EXPECT_EQ(refused.Status, MapLoadStatus::TooManyStations);
  EXPECT_EQ(refused.RecordCount, 65536u);

  // The 63 stray bytes are one short of another record, so the count stays at 65,535, the highest
  // that is accepted.
  const MapLoadResult loaded = LoadMapFile(full, 350, MapOpenMode::ReadOnly);
  ASSERT_EQ(loaded.Status, MapLoadStatus::Loaded);
  EXPECT_EQ(loaded.Table.StationCount, 65535u);

  EXPECT_EQ(LoadMapFile(full, 10, MapOpenMode::ReadOnly, 800).Status,
            MapLoadStatus::TooManyStations);
}

TEST(LoadMapFileTest, ReadsAPipeToItsEnd) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const std::string bytes = RecordBytes(Station("A")) + RecordBytes(Station("B")) + "xy";
  // The 130 bytes fit into the pipe's buffer, so this write does not block although nobody reads
  // yet. Closing the write end afterwards lets the reader come to an end of file.
  ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fds[1]);
  // This path lets LoadMapFile open the pipe by name. A pipe has no size to ask for beforehand, so
  // the limit of 1 can only be found broken by reading.
  const std::string name = "/proc/self/fd/" + std::to_string(fds[0]);
  const MapLoadResult result = LoadMapFile(name, 0, MapOpenMode::ReadOnly, 1);
  EXPECT_EQ(result.Status, MapLoadStatus::TooManyStations);
  ::close(fds[0]);

  // A fresh pipe, because the refused load may already have taken bytes out of the first one.
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fds[1]);
  const MapLoadResult two =
      LoadMapFile("/proc/self/fd/" + std::to_string(fds[0]), 0, MapOpenMode::ReadOnly);
  ::close(fds[0]);
  ASSERT_EQ(two.Status, MapLoadStatus::Loaded);
  EXPECT_EQ(two.Table.StationCount, 2u);
  EXPECT_EQ(two.Table.Records[2].Name(), "B");
}

TEST(SaveMapFileTest, WritesExactlyTheStationsAndLoadsBackTheSame) {
  TempDir dir;
  const std::string map = dir.File("map");
  // The old 209 bytes are longer than the 128 of the two new records, so an end left standing
  // would show in the comparison.
  WriteFileBytes(map, std::string(64 * 3 + 17, 'o'));  // an old, longer map
  StationTable table;
  table.Records.resize(4);
  table.Records[1] = Station("Kolín", 2, 12);
  table.Records[2] = Station("Pečky", 1, 12);
  table.Records[2].Reserved = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  table.Records[2].SetName("Ab");  // leftovers of "Pečky" stay behind
  // Lies behind the two stations to be saved, so its bytes must not reach the file.
  table.Records[3] = Station("never written");
  table.StationCount = 2;
  ASSERT_EQ(SaveMapFile(map, table, 2), 0);
  EXPECT_EQ(ReadFileBytes(map), RecordBytes(table.Records[1]) + RecordBytes(table.Records[2]));

  const MapLoadResult loaded = LoadMapFile(map, 0, MapOpenMode::ReadWrite);
  ASSERT_EQ(loaded.Status, MapLoadStatus::Loaded);
  ASSERT_EQ(loaded.Table.StationCount, 2u);
  // The comparison covers the whole record, so the reserved bytes and the leftover name characters
  // must have survived too.
  EXPECT_TRUE(loaded.Table.Records[2] == table.Records[2]);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(SaveMapFileTest, KeepsPermissionsAndFollowsSymbolicLinks) {
  TempDir dir;
  const std::string target = dir.File("real.map"), link = dir.File("link.map");
  WriteFileBytes(target, "old");
  ::chmod(target.c_str(), 0640);
  // The link's target is relative, so it has to be resolved from the link's own folder and not
  // from the working directory.
  ASSERT_EQ(::symlink("real.map", link.c_str()), 0);
  StationTable table;
  // A new table already has its unused record 0, so this station becomes number 1, the first one
  // written.
  table.Records.push_back(Station("Brno"));
  ASSERT_EQ(SaveMapFile(link, table, 1), 0);

  struct stat st;
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The mask drops the file type and keeps the permission bits. A file newly made in place of the
  // old one would not have 0640 by itself.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFileBytes(target), RecordBytes(Station("Brno")));
  EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

TEST(SaveMapFileTest, WriteFailureLeavesTheOldFileAndNoTemporaryFile) {
  TempDir dir;
  const std::string map = dir.File("map");
  const std::string old = RecordBytes(Station("Old"));
  WriteFileBytes(map, old);
  StationTable table;
  // Record 0 and 200 stations, 12,800 bytes when saved.
  table.Records.resize(201, Station("New"));
  const int status = testing::RunInChild([&] {
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, the code SaveMapFile must hand back.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};  // less than the 200 records
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    return SaveMapFile(map, table, 200) == EFBIG ? 0 : 11;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(map), old);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(SaveMapFileTest, RefusesAWriteProtectedMap) {
  TempDir dir;
  const std::string map = dir.File("map");
  WriteFileBytes(map, "old");
  ::chmod(map.c_str(), 0444);
  ::chmod(dir.Path().c_str(), 0777);  // the folder itself would let a rename through
  StationTable table;
  table.Records.push_back(Station("New"));
  const int status = testing::RunInChild([&] {
    if (!testing::DropPrivileges()) return 10;
    // Renaming over a file needs rights on the folder only, so the map's own write protection must
    // be respected separately.
    return SaveMapFile(map, table, 1) == EACCES ? 0 : 11;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(map), "old");
}

TEST(SaveMapFileTest, RewritesAWritableMapInAFolderThatTakesNoNewFiles) {
  TempDir dir;
  const std::string map = dir.File("map");
  // The old 200 bytes exceed the 64 of the new map, so the rewrite must also shorten the file.
  WriteFileBytes(map, std::string(200, 'o'));
  ::chmod(map.c_str(), 0666);
  ::chmod(dir.Path().c_str(), 0755);  // not the unprivileged user's to add files to
  StationTable table;
  table.Records.push_back(Station("New"));
  // The user may write the map but cannot create a file beside it, which leaves writing into the
  // existing file as the way to save.
  const int status = testing::RunInChild([&] {
    if (!testing::DropPrivileges()) return 10;
    return SaveMapFile(map, table, 1);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(map), RecordBytes(Station("New")));
}

TEST(SaveMapFileTest, AFailedRewriteInPlaceLeavesTheOldMap) {
  TempDir dir;
  const std::string map = dir.File("map");
  WriteFileBytes(map, std::string(10, 'o'));
  ::chmod(map.c_str(), 0666);
  ::chmod(dir.Path().c_str(), 0755);
  StationTable table;
  table.Records.push_back(Station("New"));
  table.Records.push_back(Station("Newer"));
  const int status = testing::RunInChild([&] {
    if (!testing::DropPrivileges()) return 10;
    ::signal(SIGXFSZ, SIG_IGN);
    // The new map needs 128 bytes, the limit allows 20 and the old map has 10. A write started at
    // the beginning would thus destroy the old bytes before it failed, yet they must be there
    // afterwards.
    const struct rlimit limit { 20, 20 };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return SaveMapFile(map, table, 2);
  });
  EXPECT_EQ(status, EFBIG);
  EXPECT_EQ(ReadFileBytes(map), std::string(10, 'o'));
}

TEST(SaveMapFileTest, FailsInAMissingFolder) {
  TempDir dir;
  StationTable table;
  // Even with no stations to write, a path that cannot be created is reported as an error.
  EXPECT_EQ(SaveMapFile(dir.File("no-folder/map"), table, 0), ENOENT);
  EXPECT_EQ(SaveMapFile("", table, 0), ENOENT);
}

TEST(CreateEmptyMapFileTest, CreatesOrTruncates) {
  TempDir dir;
  const std::string map = dir.File("map");
  ASSERT_EQ(CreateEmptyMapFile(map), 0);
  EXPECT_EQ(ReadFileBytes(map), "");
  WriteFileBytes(map, "something");
  ASSERT_EQ(CreateEmptyMapFile(map), 0);
  EXPECT_EQ(ReadFileBytes(map), "");
  EXPECT_EQ(CreateEmptyMapFile(dir.File("no-folder/map")), ENOENT);
  EXPECT_TRUE(FileExists(map));
  // A folder exists but does not count as a file.
  EXPECT_FALSE(FileExists(dir.Path()));
  EXPECT_FALSE(FileExists(dir.File("missing")));
}

}  // namespace
}  // namespace rally
