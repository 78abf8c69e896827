// Zip archives of route files, made with libzip: the office's download of
// every route, and an upload of many routes at once. An upload is read
// within limits, so that a small archive cannot unpack into a flood.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "programs/rallyweb/office_ops/rally_export.h"

namespace rally::web {

class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;  // Czech, without a full stop
};

// The files in this order, compressed; the names are UTF-8.
std::string ZipArchive(const std::vector<NamedFile>& files);

struct ArchiveLimits {
  std::size_t MaxEntries = 1000;
  std::size_t MaxEntryBytes = 64 * 1024;  // more than any route file
  std::size_t MaxTotalBytes = 4 * 1024 * 1024;
};

// Every file of the archive (folders left out), names as stored; throws
// ArchiveError for what is no zip archive, is damaged or breaks a limit.
std::vector<NamedFile> ReadZipArchive(std::string_view bytes, const ArchiveLimits& limits = {});

// Whether the bytes begin as a zip archive does.
bool LooksLikeZip(std::string_view bytes);

}  // namespace rally::web
