// The alphabetical station list: every listable station's number and name,
// in the plain byte order of the names (Kamenický, not a Czech collation).
#pragma once

#include <string_view>
#include <vector>

#include "common/map_file.h"
#include "stationlist/name_order.h"

namespace rally {

// Byte by byte as unsigned values; a proper prefix is the smaller.
bool NameLess(std::string_view a, std::string_view b);

// Names beginning with "-" are never listed, nor those not below the
// sentinel "√" (byte 0xFB), that is, beginning with 0xFB or higher. The
// empty name is listed.
bool IsListable(std::string_view name);

// The station list, made as a map file's records come: only the listable
// stations are kept, each with its number and name.
class StationListCollector final : public MapRecordSink {
 public:
  void Expect(std::size_t records) override;
  void Take(const StationRecordBytes& record) override;

  // The contents of "stanice.txt": per station, the number right-aligned in
  // 3 columns, a blank and the name, ending with CR LF; equal names in
  // station order. Kamenický bytes as they stand. Sorts the stations kept;
  // the view lives as long as the collector, until the next call.
  std::string_view Text();

 private:
  std::size_t taken_ = 0;
  std::size_t nameBytes_ = 0;
  std::vector<ListedStation> listed_;
  // Room for the sort to move the stations through, then for the text.
  std::vector<ListedStation> room_;
};

}  // namespace rally
