// mapdraw's library: a map drawn as an SVG picture.
//
// DrawMap places the stations from their links (see placement.h), draws the
// links with their km and the stations with their names, marks the map's
// faults where they are (see map_faults.h) with a legend that explains the
// marks, a scale bar in km and north up, and lists stations without links
// apart. Given participants' routes, it draws each ride on the map in the
// scorer's class colours: Os black, Sp blue, R red, and marks where each
// participant starts, the markers of one station side by side.
//
// The SVG is fit for a file of its own (SvgForm::File: an XML declaration,
// then the <svg> element) or for pasting into an HTML page
// (SvgForm::Inline: the <svg> element alone, no declaration, no DOCTYPE,
// scaling down to the page's width). Every id in it begins with
// DrawOptions::IdPrefix, so that two pictures can share one page; no style
// sheet is used, so nothing in it restyles the page around it. All text is
// UTF-8 with XML's special characters escaped; control bytes of station
// names show as the glyphs a PC screen shows for them.
//
// Example, for a standings page with two maps:
//
//   rally::drawing::DrawOptions options;
//   options.Form = rally::drawing::SvgForm::Inline;
//   options.IdPrefix = "mapa1";
//   const std::string svg = rally::drawing::DrawMap(table, routes, options).Svg;
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rally/drawing/placement.h"
#include "rally/map/map_file.h"
#include "rally/map_checks/link_pairs.h"
#include "rally/map_checks/map_faults.h"
#include "rally/routes/route_file.h"
#include "rally/scoring/train_kind.h"

namespace rally::drawing {

struct RideToDraw {
  scoring::TrainKind Class = scoring::TrainKind::Stopping;
  // The ride's first station, then each station it reaches, in order.
  // Numbers the map does not place (0, above N, stations without links) are
  // skipped, and with them the legs to and from them.
  std::vector<std::uint16_t> Stations;
};

struct RouteToDraw {
  std::string Name;  // the participant, UTF-8
  std::vector<RideToDraw> Rides;
};

enum class SvgForm { File, Inline };

struct DrawOptions {
  SvgForm Form = SvgForm::File;
  // Begins every id of the picture: a letter, then letters, digits, - or _
  // (any other character becomes _, and an "m" goes before a first
  // character that is no letter).
  std::string IdPrefix = "mapa";
  // Shown above the legend (UTF-8), say the map's file name; none when empty.
  std::string Title;
  // The map's faults marked on it and explained in the legend; without,
  // every link is a plain line, as a public page shows the map.
  bool MarkFaults = true;
  // The legend in a picture of its own (MapDrawing::LegendSvg), so that a
  // page can put it beside the map or below it as the window allows.
  bool LegendApart = false;
};

struct MapDrawing {
  std::string Svg;
  // With DrawOptions::LegendApart, an <svg> element of the same form whose
  // id ends in "-legenda"; empty otherwise.
  std::string LegendSvg;
  // Every fault of the map, in the order of the stations' numbers; the
  // program lists them with FaultReport (fault_text.h).
  std::vector<MapFault> Faults;
};

// What every picture of one map shares, whatever routes it shows: the links,
// the stations' places and the map's faults. A server that draws one map
// again and again makes it once.
struct MapLayout {
  explicit MapLayout(const StationTable& table);

  std::vector<MapLink> Links;
  LinkPairs Pairs;
  double PxPerKm;
  MapPlacement Placement;
  std::vector<MapFault> Faults;
};

// Routes may be empty. Throws std::bad_alloc when memory runs out, and
// nothing else.
MapDrawing DrawMap(const StationTable& table, const std::vector<RouteToDraw>& routes = {},
                   const DrawOptions& options = {});
// The same picture from the table's layout, made before.
MapDrawing DrawMap(const StationTable& table, const MapLayout& layout,
                   const std::vector<RouteToDraw>& routes, const DrawOptions& options);

}  // namespace rally::drawing
