// Whether a file read as a map plainly is no map (a route file, a text, the
// arguments swapped), for the programs that refuse one rather than read
// nonsense. The editor, the checker and the station list take any bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rally/map/map_file.h"

namespace rally {

enum class MapShapeFault {
  None,
  PartRecord,       // the size is not a whole number of 64-byte records
  NoStationRecord,  // records there are, but none a station could be
};

// A record a station could be: its name 1 to 20 characters long, none of
// them a byte below 32 (no map editor types one), and its abbreviation 0 to
// 8. Text read as records fails this at once: its bytes are far above 20.
bool CouldBeStation(const StationRecord& record);

// A map of no records is a map (a new one is empty).
MapShapeFault CheckMapShape(const MapLoadResult& map);

// The Czech reason (UTF-8, no line end, no final stop) for a fault.
std::string MapShapeFaultText(MapShapeFault fault, const MapLoadResult& map);

// Why a map read for vysledky or mapdraw cannot be used, as a Czech sentence
// (UTF-8, no line end) with `shownName`: it cannot be opened (the system's
// reason), or it plainly is none; nothing when it can be used. Too many
// stations are told apart (ReportTooManyStations).
std::optional<std::string> MapRefusal(const MapLoadResult& map, const std::string& shownName);

// The same, before the map is opened, for a pipe, a device or a socket: a
// pipe's opening waits for ever for a writer. Nothing for a file, a folder
// or a name that cannot be looked up (opening it tells why).
std::optional<std::string> SpecialFileRefusal(const std::string& fileName,
                                              const std::string& shownName);

}  // namespace rally
