/*
 * Finds one help topic by reading the file from the top, line by line. LookUpHelpTopic takes the
 * first usable candidate, searches for the marker and hands the same reader to ReadTopic, which
 * goes on from the line after it. The reader's position is what links the two, so the ReadLine
 * calls must follow the line order of the file.
 */
#include "programs/zorvanek/help_topic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string_view>

#include "common/numbers.h"
#include "programs/zorvanek/text_line_reader.h"

namespace rally::editor {

namespace {

// Columns count from 1, so first must be at least 1. A line that ends too early gives a shorter or
// empty field; "40   12" with 6 and 2 gives "12".
std::string_view Columns(std::string_view line, std::size_t first, std::size_t count) {
  if (line.size() < first) return {};
  return line.substr(first - 1, count);
}

// An unreadable size field counts as 0.
int SizeField(std::string_view field) {
  const long value = ReadHelpNumberField(field);
  return value < 0 ? 0 : static_cast<int>(value);
}

UniqueFd OpenHelpFile(const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    // A directory can be opened read-only too, so fstat rules it out before the candidate is
    // accepted.
    if (fd.Valid() && ::fstat(fd.Get(), &st) == 0 && !S_ISDIR(st.st_mode)) return fd;
  }
  return UniqueFd();
}

HelpLookup ReadTopic(TextLineReader& reader) {
  HelpLookup result;
  const std::string size = reader.ReadLine().value_or("");
  const int width = SizeField(Columns(size, 1, 2));
  const int height = SizeField(Columns(size, 6, 2));
  // A topic taller than the window could hold counts as missing.
  if (width < 1 || height < 1 || width > kHelpMaxWidth || height > kHelpMaxHeight) return result;
  reader.ReadLine();
  result.Status = HelpLookupStatus::Found;
  result.Topic.Width = width;
  result.Topic.Height = height;
  // If the file ends early, empty lines fill the rest, so Lines holds exactly Height entries.
  for (int i = 0; i < height; ++i) result.Topic.Lines.push_back(reader.ReadLine().value_or(""));
  return result;
}

}  // namespace

long ReadHelpNumberField(std::string_view field) {
  // Only blanks may stand before the number; the shared parser skips tabs too.
  if (field.find('\t') != std::string_view::npos) return -1;
  const auto value = ParseWholeNumber(field);
  if (!value || *value < 0 || *value > 65535) return -1;
  return static_cast<long>(*value);
}

HelpLookup LookUpHelpTopic(const std::vector<std::string>& candidates, std::uint16_t helpCtx) {
  UniqueFd fd = OpenHelpFile(candidates);
  if (!fd.Valid()) return HelpLookup{HelpLookupStatus::FileMissing, {}};
  TextLineReader reader(std::move(fd));
  while (const auto line = reader.ReadLine()) {
    if (line->empty() || line->front() != '!') continue;
    // An unreadable marker gives -1, which can equal no 16-bit helpCtx.
    if (ReadHelpNumberField(Columns(*line, 2, 5)) == helpCtx) return ReadTopic(reader);
  }
  return HelpLookup{};
}

}  // namespace rally::editor
