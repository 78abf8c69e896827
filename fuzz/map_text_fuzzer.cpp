// maptext's text form: any text read either as a map or as one fault, a map
// read written back into text that reads as the same bytes; and the input's
// bytes as a map file through text and back. Also the input shown as
// maptext shows a Kamenický text file and quotes a file's bytes: nothing of
// it may act on a terminal.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_checks.h"
#include "programs/maptext/kamenicky_text_file.h"
#include "programs/maptext/map_text.h"
#include "programs/maptext/visible_bytes.h"
#include "rally/map/map_file.h"

namespace {

using namespace rally;

// Text, and bytes as a map file, are both cheap; a huge map only costs time.
constexpr std::size_t kMostStations = 1024;

std::string Bytes(const StationTable& table) {
  const std::vector<unsigned char> bytes = EncodeMap(table, table.StationCount);
  return {bytes.begin(), bytes.end()};
}

// The text of a table reads as the table's bytes.
void CheckRoundTrip(const StationTable& table) {
  const std::string text = MapToText(table);
  fuzz::Require(fuzz::IsPlainUtf8(text), "the text form is printable", text);
  StationTable again;
  MapTextError error;
  fuzz::Require(MapFromText(text, again, error), "the text form reads back", error.Message);
  fuzz::Require(again.StationCount == table.StationCount && Bytes(again) == Bytes(table),
                "the text form reads back byte for byte", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  StationTable table;
  MapTextError error;
  if (MapFromText(input, table, error)) {
    if (table.StationCount <= kMostStations) CheckRoundTrip(table);
  } else {
    fuzz::Require(error.Line >= 1, "a fault names its line");
    fuzz::Require(fuzz::IsPlainUtf8(error.Message), "a fault is printable", error.Message);
  }
  const std::string shown = KamenickyTextFileToUtf8(input);
  fuzz::Require(fuzz::IsPlainUtf8(shown), "a Kamenický file shows printable", shown);
  const std::string quoted = VisibleBytes(input);
  fuzz::Require(fuzz::IsPlainUtf8(quoted), "quoted bytes are printable", quoted);
  if (size <= kMostStations * kStationRecordSize) {
    const MapLoadResult decoded = DecodeMap(input, 0);
    if (decoded.Status == MapLoadStatus::Loaded) CheckRoundTrip(decoded.Table);
  }
  return 0;
}
