// The map as the check reads it, taken record by record from the file:
// each station's links and name, packed, rather than whole decoded records,
// so that a big map costs the check little memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/map_checks/map_check.h"

namespace rally {

class MapForCheck final : public MapRecordSink {
 public:
  void Expect(std::size_t records) override;
  void Take(const StationRecordBytes& record) override;

  // Station k's links at [k]; [0] is unused.
  const std::vector<StationLinks>& Links() const { return links_; }
  // The empty name for a number the map does not have.
  std::string_view NameOf(std::size_t number) const;

 private:
  struct PackedName {
    std::uint8_t Length = 0;  // at most kNameMax
    std::array<char, kNameMax> Chars{};
  };

  std::vector<StationLinks> links_ = std::vector<StationLinks>(1);
  std::vector<PackedName> names_ = std::vector<PackedName>(1);
};

}  // namespace rally
