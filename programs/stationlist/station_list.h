// The alphabetical station list: every listable station's number and name,
// in the plain byte order of the names (Kamenický, not a Czech collation).
#pragma once

#include <functional>
#include <string_view>

#include "programs/stationlist/stations_by_name.h"
#include "rally/map/map_file.h"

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
  void TakeAll(std::span<const StationRecordBytes> records) override;

  // The contents of "stanice.txt": per station, the number right-aligned in
  // 3 columns, a blank and the name, ending with CR LF; equal names in
  // station order. Kamenický bytes as they stand. Handed to `put` in
  // pieces, in order, until it returns false; made as they go, so that the
  // list is never held whole.
  void WriteText(const std::function<bool(std::string_view)>& put) const;
  // How many bytes WriteText gives in all.
  std::size_t TextSize() const { return textSize_; }

 private:
  std::size_t taken_ = 0;
  std::size_t textSize_ = 0;
  StationsByName stations_;
};

}  // namespace rally
