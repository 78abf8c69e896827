/*
 * Writes and reads zip archives in memory through libzip. ZipArchive adds the files to an archive
 * over a growing buffer, closes it, and takes the finished bytes back with SourceBytes.
 * ReadZipArchive walks the entries by index and copies out names and contents, checking the limits
 * before it unpacks. Failures end in ArchiveError, with the deleters below releasing the handles
 * still held.
 */
#include "programs/rallyweb/office_ops/route_archive.h"

#include <zip.h>

#include <memory>

namespace rally::web {

namespace {

// Discarding frees the handle without writing, so an archive given up halfway through leaves no
// output.
struct ArchiveDiscarder {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
// Drops one reference; the source itself goes with the last one.
struct SourceFreer {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

using Archive = std::unique_ptr<zip_t, ArchiveDiscarder>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

std::string SourceBytes(zip_source_t* source) {
  if (zip_source_open(source) != 0) throw ArchiveError("archiv nelze přečíst");
  std::string bytes;
  char buffer[16384];
  zip_int64_t got = 0;
  // Ends at 0 for the end of the data or below 0 for an error; the source is closed before the two
  // are told apart.
  while ((got = zip_source_read(source, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(got));
  zip_source_close(source);
  if (got < 0) throw ArchiveError("archiv nelze přečíst");
  return bytes;
}

}  // namespace

std::string ZipArchive(const std::vector<NamedFile>& files) {
  // libzip writes no archive of no files; the empty one is its end record.
  if (files.empty()) return std::string("PK\x05\x06", 4) + std::string(18, '\0');
  zip_error_t error;
  zip_error_init(&error);
  Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  zip_error_fini(&error);
  if (!buffer) throw ArchiveError("na archiv není dost paměti");
  Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
  if (!archive) throw ArchiveError("archiv nelze založit");
  // The archive frees its source when closed; the bytes are read after.
  zip_source_keep(buffer.get());
  // libzip refuses a second entry of the same name, so duplicate names in `files` end in
  // ArchiveError.
  for (const NamedFile& file : files) {
    // The last argument 0 leaves the bytes with the caller. They are not copied and are read at
    // zip_close, so `files` must stay unchanged until then.
    zip_source_t* data = zip_source_buffer(archive.get(), file.Bytes.data(), file.Bytes.size(), 0);
    if (!data) throw ArchiveError("na archiv není dost paměti");
    // A successful add hands `data` to the archive; after a failed one it is still ours to free.
    if (zip_file_add(archive.get(), file.Name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(data);
      throw ArchiveError("soubor " + file.Name + " nelze přidat do archivu");
    }
  }
  if (zip_close(archive.get()) != 0) throw ArchiveError("archiv nelze dokončit");
  archive.release();  // closed: nothing left to discard
  return SourceBytes(buffer.get());
}

// The first signature begins an entry, the second is the end record with which an empty archive
// starts. A match says nothing of the rest, which ReadZipArchive checks.
bool LooksLikeZip(std::string_view bytes) {
  return bytes.starts_with(std::string_view("PK\x03\x04", 4)) ||
         bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

std::vector<NamedFile> ReadZipArchive(std::string_view bytes, const ArchiveLimits& limits) {
  zip_error_t error;
  zip_error_init(&error);
  // Reads the caller's bytes in place, so they must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    throw ArchiveError("na archiv není dost paměti");
  }
  // ZIP_CHECKCONS makes opening fail on an inconsistent archive. Once opened, the archive owns
  // `source`; on failure it must be freed here.
  Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(source);
    throw ArchiveError("soubor není archiv zip, nebo je poškozený");
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<std::size_t>(count) > limits.MaxEntries)
    throw ArchiveError("archiv má víc než " + std::to_string(limits.MaxEntries) + " souborů");
  std::vector<NamedFile> files;
  std::size_t total = 0;
  for (zip_int64_t k = 0; k < count; ++k) {
    const auto index = static_cast<zip_uint64_t>(k);
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive.get(), index, 0, &info) != 0 || !(info.valid & ZIP_STAT_NAME))
      throw ArchiveError("archiv je poškozený");
    const std::string name = info.name;
    // Folders are skipped but have already counted towards MaxEntries.
    if (name.ends_with('/')) continue;
    const std::string shown = "soubor " + name + " v archivu";
    // The size the archive states is checked, then never more than it is read.
    if (!(info.valid & ZIP_STAT_SIZE) || info.size > limits.MaxEntryBytes)
      throw ArchiveError(shown + " je větší než " + std::to_string(limits.MaxEntryBytes / 1024) +
                         " KiB");
    // Sizes are added after their own check, so the sum stays small. With the default limits 64
    // entries of 64 KiB make exactly 4 MiB and pass; one byte more is refused.
    total += info.size;
    if (total > limits.MaxTotalBytes)
      throw ArchiveError("archiv rozbalený by měl víc než " +
                         std::to_string(limits.MaxTotalBytes / 1024 / 1024) + " MiB");
    const std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), index, 0));
    if (!file) throw ArchiveError(shown + " nelze rozbalit");
    std::string data(info.size, '\0');
    const zip_int64_t got = zip_fread(file.get(), data.data(), data.size());
    // Reading on to the end makes the library compare the checksum.
    char beyond = 0;
    // A short read means less data than stated, a byte beyond means more; both count as damage.
    if (got < 0 || static_cast<zip_uint64_t>(got) != info.size ||
        zip_fread(file.get(), &beyond, 1) != 0)
      throw ArchiveError(shown + " je poškozený");
    files.push_back({name, std::move(data)});
  }
  return files;
}

}  // namespace rally::web
