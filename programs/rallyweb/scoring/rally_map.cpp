#include "programs/rallyweb/scoring/rally_map.h"

namespace rally::web {

namespace {
// Texts an index may remember before it forgets them: a bound on the memory
// that strangers' requests can fill.
constexpr std::size_t kRememberedTexts = 4096;
}  // namespace

RallyMap::RallyMap(StationTable table, std::string name)
    : table_(std::move(table)), name_(std::move(name)), layout_(table_) {}

RallyMap::LentIndex RallyMap::Index() const {
  {
    const std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      std::unique_ptr<routes::StationIndex> index = std::move(idle_.back());
      idle_.pop_back();
      return LentIndex(*this, std::move(index));
    }
  }
  return LentIndex(*this, std::make_unique<routes::StationIndex>(table_));
}

RallyMap::LentIndex::~LentIndex() {
  if (index_->RememberedTexts() > kRememberedTexts) index_->ForgetTexts();
  const std::lock_guard lock(map_.mutex_);
  map_.idle_.push_back(std::move(index_));
}

}  // namespace rally::web
