/*
 * Decides whether loaded bytes can be a map and words the refusal in Czech. MapRefusal takes the
 * result of a load, asks CheckMapShape for a fault and puts its text into a sentence;
 * SpecialFileRefusal works from the name alone, before the map is opened.
 */
#include "rally/map/map_shape.h"

#include <sys/stat.h>

#include <algorithm>

#include "common/special_file.h"
#include "common/system_error_text.h"

namespace rally {

bool CouldBeStation(const StationRecord& record) {
  // Tests the raw length byte, since Name() cuts to 20 characters and would hide a length of 200.
  if (record.NameLength == 0 || record.NameLength > kNameMax) return false;
  if (record.AbbreviationLength > kAbbreviationMax) return false;
  const std::string_view name = record.Name();
  // Without the cast, bytes from 0x80 up would be negative where char is signed and count as below
  // 0x20.
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

MapShapeFault CheckMapShape(const MapLoadResult& map) {
  // ByteCount includes a trailing part of a record: 1000 bytes leave 40 over after 15 records.
  if (map.ByteCount % kStationRecordSize != 0) return MapShapeFault::PartRecord;
  const StationTable& table = map.Table;
  if (table.StationCount == 0) return MapShapeFault::None;
  const auto first = table.Records.begin() + 1;
  const bool any =
      std::any_of(first, first + static_cast<std::ptrdiff_t>(table.StationCount), CouldBeStation);
  return any ? MapShapeFault::None : MapShapeFault::NoStationRecord;
}

std::string MapShapeFaultText(MapShapeFault fault, const MapLoadResult& map) {
  switch (fault) {
    case MapShapeFault::None:
      break;
    case MapShapeFault::PartRecord:
      return "to není mapa: její velikost " + std::to_string(map.ByteCount) +
             " B není násobkem 64 B, délky záznamu stanice";
    case MapShapeFault::NoStationRecord:
      return "to není mapa: žádný z jejích " + std::to_string(map.RecordCount) +
             " záznamů nemůže být stanicí (jméno o 1 až 20 znacích)";
  }
  return {};
}

std::optional<std::string> MapRefusal(const MapLoadResult& map, const std::string& shownName) {
  if (map.Status == MapLoadStatus::OpenFailed)
    return "mapu " + shownName + " nelze otevřít: " + SystemErrorTextUtf8(map.Errno) + ".";
  if (map.Status != MapLoadStatus::Loaded) return std::nullopt;
  const MapShapeFault fault = CheckMapShape(map);
  if (fault == MapShapeFault::None) return std::nullopt;
  return shownName + ": " + MapShapeFaultText(fault, map) + ".";
}

std::optional<std::string> SpecialFileRefusal(const std::string& fileName,
                                              const std::string& shownName) {
  struct stat st {};
  // The NUL test comes first because stat would see only the part of the name before it; stat
  // itself opens nothing, so it does not wait on a pipe.
  if (fileName.find('\0') != std::string::npos || ::stat(fileName.c_str(), &st) != 0 ||
      SpecialFileOf(st.st_mode) == SpecialFile::None)
    return std::nullopt;
  return "mapa " + shownName +
         " není obyčejný soubor (je to roura, zařízení nebo socket); mapa se čte jen ze souboru.";
}

}  // namespace rally
