// The rally's map as the server holds it: the table decoded from the
// database's copy, its layout for the pictures (placed once, not on every
// keystroke of the live check), and station indexes lent to one request at
// a time (an index remembers what it was asked, so it is never shared by two
// threads).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rally/drawing/map_drawing.h"
#include "rally/map/map_file.h"
#include "rally/routes/station_index.h"

namespace rally::web {

class RallyMap {
 public:
  // `name` titles the map's picture.
  RallyMap(StationTable table, std::string name);

  const StationTable& Table() const { return table_; }
  const std::string& Name() const { return name_; }
  const drawing::MapLayout& Layout() const { return layout_; }

  // An index for as long as it lives; back to the pool after.
  class LentIndex {
   public:
    LentIndex(const RallyMap& map, std::unique_ptr<routes::StationIndex> index)
        : map_(map), index_(std::move(index)) {}
    ~LentIndex();
    LentIndex(const LentIndex&) = delete;
    LentIndex& operator=(const LentIndex&) = delete;
    const routes::StationIndex& operator*() const { return *index_; }

   private:
    const RallyMap& map_;
    std::unique_ptr<routes::StationIndex> index_;
  };

  LentIndex Index() const;

 private:
  StationTable table_;
  std::string name_;
  drawing::MapLayout layout_;
  mutable std::mutex mutex_;
  mutable std::vector<std::unique_ptr<routes::StationIndex>> idle_;
};

}  // namespace rally::web
