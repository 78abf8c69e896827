#include "stationlist/station_list.h"

#include <algorithm>
#include <vector>

#include "common/kamenicky.h"
#include "common/numbers.h"

namespace rally {

namespace {

constexpr std::size_t kNumberWidth = 3;

}  // namespace

bool NameLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

bool IsListable(std::string_view name) {
  return !name.starts_with('-') && NameLess(name, "√"_kam);
}

// The old program picked the smallest remaining name N times over; a stable
// sort writes the same lines without the quadratic cost.
std::string StationListText(const StationTable& table) {
  std::vector<std::size_t> listed;
  for (std::size_t k = 1; k <= table.StationCount; ++k)
    if (IsListable(table.Records[k].Name())) listed.push_back(k);
  std::stable_sort(listed.begin(), listed.end(), [&](std::size_t a, std::size_t b) {
    return NameLess(table.Records[a].Name(), table.Records[b].Name());
  });
  std::string text;
  for (std::size_t k : listed) {
    text += RightAligned(static_cast<std::int64_t>(k), kNumberWidth);
    text += ' ';
    text += table.Records[k].Name();
    text += "\r\n";
  }
  return text;
}

}  // namespace rally
