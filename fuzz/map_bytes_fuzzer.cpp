// A map file's bytes decoded, checked both ways the programs check it, and,
// when small, placed and drawn with a route over it. The route, the title
// and the picture's id prefix come from the map's own bytes, so that every
// input is a map file and any map file is a seed.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "common/kamenicky.h"
#include "fuzz/fuzz_checks.h"
#include "rally/drawing/map_drawing.h"
#include "rally/map/map_file.h"
#include "rally/map_checks/fault_text.h"
#include "rally/map_checks/map_check.h"
#include "rally/map_checks/map_for_check.h"

namespace {

using namespace rally;

// Placement solves a system over the stations: small maps keep a run quick.
constexpr std::size_t kMostDrawnStations = 64;
// The check's rule as a plain double loop, for maps small enough for it.
constexpr std::size_t kMostLoopedStations = 150;

// D(i, j): the first distance other than 0 that station i gives station j.
std::uint8_t Distance(const StationRecord& station, std::size_t j) {
  for (const StationLink& link : station.Links)
    if (link.Neighbour == j && link.DistanceKm != 0) return link.DistanceKm;
  return 0;
}

// The link pass slot by slot, then every pair i < j.
std::vector<StationPair> LoopedCheck(const StationTable& table) {
  std::vector<StationPair> errors;
  const std::size_t n = table.StationCount;
  for (std::size_t i = 1; i <= n; ++i) {
    const auto& links = table.Records[i].Links;
    for (std::size_t s = 0; s < links.size(); ++s) {
      if (links[s].Neighbour == 0) continue;
      std::uint8_t recorded = 0;
      for (std::size_t t = 0; t < s && recorded == 0; ++t)
        if (links[t].Neighbour == links[s].Neighbour) recorded = links[t].DistanceKm;
      if (recorded != 0 && recorded != links[s].DistanceKm)
        errors.push_back({static_cast<std::uint16_t>(i), links[s].Neighbour});
    }
  }
  for (std::size_t i = 1; i < n; ++i)
    for (std::size_t j = i + 1; j <= n; ++j)
      if (Distance(table.Records[i], j) != Distance(table.Records[j], i))
        errors.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)});
  return errors;
}

// No coordinate of the picture is a NaN or infinite: the values of its
// geometric attributes hold digits, signs, points, commas, blanks and path
// or transform words, never "nan" or "inf".
bool NumbersFinite(std::string_view svg) {
  static const std::vector<std::string> kGeometric = {
      " x=\"",      " y=\"",  " x1=\"",        " y1=\"",       " x2=\"",     " y2=\"",
      " cx=\"",     " cy=\"", " r=\"",         " width=\"",    " height=\"", " viewBox=\"",
      " points=\"", " d=\"",  " transform=\"", " font-size=\""};
  for (const std::string& attribute : kGeometric) {
    for (std::size_t at = svg.find(attribute); at != std::string_view::npos;
         at = svg.find(attribute, at + 1)) {
      const std::size_t begin = at + attribute.size();
      std::string value(svg.substr(begin, svg.find('"', begin) - begin));
      for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (value.find("nan") != std::string::npos || value.find("inf") != std::string::npos)
        return false;
    }
  }
  return true;
}

// Station 1's links followed slot by slot, then every number the last
// record's links name, the map's own or not.
drawing::RouteToDraw RouteOf(const StationTable& table) {
  drawing::RouteToDraw route;
  route.Name = KamenickyToUtf8(table.Records[table.StationCount].Name());
  for (char& c : route.Name)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  drawing::RideToDraw& walk = route.Rides.emplace_back();
  std::uint16_t at = 1;
  walk.Stations.push_back(at);
  for (std::size_t step = 0; step < 3 * kDirectionCount && table.Holds(at); ++step) {
    at = table.Records[at].Links[step % kDirectionCount].Neighbour;
    walk.Stations.push_back(at);
  }
  drawing::RideToDraw& named = route.Rides.emplace_back();
  named.Class = static_cast<scoring::TrainKind>(table.StationCount % 3);
  for (const StationLink& link : table.Records[table.StationCount].Links)
    named.Stations.push_back(link.Neighbour);
  return route;
}

void CheckDrawing(const StationTable& table) {
  drawing::DrawOptions options;
  options.Form = table.StationCount % 2 ? drawing::SvgForm::Inline : drawing::SvgForm::File;
  options.IdPrefix = std::string(table.Records[1].Abbreviation());
  options.Title = std::string(table.Records[1].Name());
  const drawing::MapDrawing picture = drawing::DrawMap(table, {RouteOf(table)}, options);
  if (const auto fault = fuzz::XmlFault(picture.Svg))
    fuzz::Require(false, "the picture is well-formed XML", *fault);
  fuzz::Require(NumbersFinite(picture.Svg), "the picture's numbers are finite", picture.Svg);
  const std::string report = FaultReport(picture.Faults, table);
  fuzz::Require(fuzz::IsPlainUtf8(report), "the fault report is printable", report);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const MapLoadResult decoded = DecodeMap(bytes, 0);
  if (decoded.Status != MapLoadStatus::Loaded) return 0;
  const StationTable& table = decoded.Table;
  const std::size_t whole = size / kStationRecordSize * kStationRecordSize;
  const std::vector<unsigned char> encoded = EncodeMap(table, table.StationCount);
  fuzz::Require(std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()) ==
                    bytes.substr(0, whole),
                "a map comes back byte for byte");

  // mapcheck reads records one by one; the drawing checks the decoded table.
  MapForCheck streamed;
  streamed.Expect(table.StationCount);
  for (std::size_t k = 0; k < table.StationCount; ++k) {
    StationRecordBytes record;
    std::copy_n(data + k * kStationRecordSize, kStationRecordSize, record.begin());
    streamed.Take(record);
  }
  const MapCheckResult checked = CheckLinks(streamed.Links());
  const MapCheckResult fromTable = CheckMap(table);
  fuzz::Require(
      checked.ErrorCount == fromTable.ErrorCount && checked.ListedErrors == fromTable.ListedErrors,
      "both checks agree");
  if (table.StationCount <= kMostLoopedStations) {
    const std::vector<StationPair> looped = LoopedCheck(table);
    fuzz::Require(checked.ErrorCount == looped.size(), "the check counts as the double loop");
    const std::size_t listed = std::min(looped.size(), kListedErrorMax);
    fuzz::Require(std::equal(looped.begin(), looped.begin() + listed, checked.ListedErrors.begin(),
                             checked.ListedErrors.end()),
                  "the check lists as the double loop");
  }
  std::ostringstream report;
  WriteMapCheckReport(checked, streamed, report);
  fuzz::Require(fuzz::IsPlainUtf8(report.str()), "the check's report is printable", report.str());

  if (table.StationCount >= 1 && table.StationCount <= kMostDrawnStations) CheckDrawing(table);
  return 0;
}
