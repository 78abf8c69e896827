/*
 * Holds checked maps between upload and confirmation: Keep stores one under a new key and Take
 * hands it out once, both under the mutex and after dropping the expired ones.
 */
#include "programs/rallyweb/office_ops/map_candidates.h"

#include <algorithm>

#include <sodium.h>

#include <array>

#include "programs/rallyweb/security/secrets.h"

namespace rally::web {

std::string MapCandidates::Keep(PendingMap map, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  DropExpired(now);
  // One removal is enough, since maps are added one at a time. All are kept equally long, so the
  // earliest Until belongs to the oldest.
  if (pending_.size() >= kMaxPending)
    pending_.erase(std::min_element(
        pending_.begin(), pending_.end(),
        [](const auto& a, const auto& b) { return a.second.Until < b.second.Until; }));
  std::string key = NewToken();
  pending_[key] = {std::move(map), now + kKeptFor};
  return key;
}

std::optional<PendingMap> MapCandidates::Take(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  DropExpired(now);
  const auto found = pending_.find(key);
  if (found == pending_.end()) return std::nullopt;
  PendingMap map = std::move(found->second.Map);
  pending_.erase(found);
  return map;
}

// The caller holds the mutex. A map kept at 10:00 is gone at exactly 10:30.
void MapCandidates::DropExpired(Clock::time_point now) {
  std::erase_if(pending_, [now](const auto& entry) { return entry.second.Until <= now; });
}

std::string MapHash(const std::string& bytes) {
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size(), nullptr, 0);
  // Two hex digits for each byte and one place for the closing NUL.
  std::array<char, crypto_generichash_BYTES * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
  return hex.data();
}

}  // namespace rally::web
