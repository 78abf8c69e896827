/*
 * Decodes an uploaded map and either fills in Refusal and stops, or returns the table with its
 * fault list and picture. Faults alone do not refuse a map.
 */
#include "programs/rallyweb/office_ops/map_candidate.h"

#include "rally/drawing/map_drawing.h"
#include "rally/map/map_shape.h"
#include "rally/map_checks/fault_text.h"
#include "rally/routes/printable_text.h"
#include "rally/scoring/participant.h"

namespace rally::web {

MapCandidate CheckMapCandidate(std::string_view bytes, const std::string& name) {
  MapCandidate candidate;
  MapLoadResult map = DecodeMap(bytes, scoring::kScorerCapacity);
  const std::string shown = routes::QuotedText(name);
  // Tested before the general refusal so that the message can give the station count found in the
  // file.
  if (map.Status == MapLoadStatus::TooManyStations) {
    candidate.Refusal = "Mapa " + shown + " má víc stanic, než program dovede zpracovat (" +
                        std::to_string(map.RecordCount) + ").";
    return candidate;
  }
  if (const auto refusal = MapRefusal(map, shown)) {
    candidate.Refusal = *refusal;
    return candidate;
  }
  if (map.Table.StationCount == 0) {
    candidate.Refusal = "Mapa " + shown + " nemá žádnou stanici.";
    return candidate;
  }
  // Ids in an inline SVG share one space with the page around it, so this picture gets a prefix of
  // its own.
  drawing::DrawOptions options;
  options.Form = drawing::SvgForm::Inline;
  options.IdPrefix = "nova";
  options.Title = routes::PrintableText(name);
  const drawing::MapDrawing picture = drawing::DrawMap(map.Table, {}, options);
  // The report reads map.Table, so it has to come before the table is moved out below.
  candidate.Faults = FaultReport(picture.Faults, map.Table);
  candidate.Picture = picture.Svg;
  candidate.Table = std::move(map.Table);
  return candidate;
}

}  // namespace rally::web
