// The scoring rules read afresh and written as plainly as they can be: a
// stack of legs and the few counters the rules name. Every figure is summed
// again from the legs when asked, never kept, so that it cannot share a
// fault with the running sums of the real scorer. Text is Kamenický bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rally/map/map_file.h"

namespace rally::model {

// Os, Sp, R: the index of a class in the rules' table.
inline constexpr int kOs = 0, kSp = 1, kR = 2;

struct ModelLeg {
  std::uint16_t From = 0;
  std::uint16_t To = 0;
  std::int64_t Km = 0;
  std::int64_t Counted = 0;
  int Class = -1;  // set when its ride is closed
  bool RideEnd = false;
};

struct ModelRide {
  std::uint16_t First = 0;
  std::uint16_t Last = 0;
  std::int64_t Km = 0;
  std::int64_t Counted = 0;
  std::int64_t Points = 0;
  int Class = kOs;
  std::vector<std::uint16_t> Stations;  // the first, then each one reached
};

class RulesModel {
 public:
  RulesModel(const StationTable& map, std::uint16_t start) : map_(map), current_(start) {}

  // Each answers whether anything changed.
  bool Step(int slot);
  bool Undo();
  bool Cancel();
  bool Close(int trainClass);

  bool CanFinish() const { return !legs_.empty() && OpenEmpty(); }
  bool OpenEmpty() const { return legs_.size() == closed_; }
  bool JustClosed() const { return justClosed_; }
  std::uint16_t Current() const { return current_; }
  const std::vector<ModelLeg>& Legs() const { return legs_; }
  std::int64_t OpenKm() const;
  std::int64_t OpenCounted() const;

  std::vector<ModelRide> Rides() const;
  std::int64_t Km() const;
  std::int64_t Counted() const;
  std::int64_t Points() const;

  // The ride lines on the scorer's screen as they stand at the end: the
  // running total only on the latest.
  std::vector<std::string> ScreenRideLines() const;
  std::string ScreenTotalsLine(std::int64_t bonus) const;
  // The open ride's row: its first station, the station reached and its
  // kilometre text; empty while the open ride is.
  std::string ScreenOpenRideRow() const;
  std::string ReportBytes() const;

 private:
  std::string Name(std::uint16_t station) const;
  std::string Abbreviation(std::uint16_t station) const;

  const StationTable& map_;
  std::uint16_t current_;
  std::vector<ModelLeg> legs_;
  std::size_t closed_ = 0;
  std::size_t previousClosed_ = 0;
  bool justClosed_ = false;
};

// The label and points a km of each class.
std::string ClassLabel(int trainClass);
std::int64_t Multiplier(int trainClass);
// The kilometre text of ride and totals lines.
std::string KmText(std::int64_t km, std::int64_t counted);

}  // namespace rally::model
