/*
 * Keeps a per-thread chain of remaps linked through previous_. While one is active, copying a live
 * handle registers the copy with it and destroying a handle withdraws it; Resolve then re-points
 * those still listed.
 */
#include "engine/core/ref_remap.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {
thread_local RefRemap* activeRemap = nullptr;
// What one card-sized tree holds, so that the lists rarely grow.
constexpr std::size_t kExpectedEntries = 128;
}  // namespace

RefBase::RefBase(const RefBase& other) : set_(other.set_), target_(other.target_), token_(other.token_) {
  if (RefRemap* remap = RefRemap::Active(); remap != nullptr && other.IsAlive()) remap->Register(this, target_);
}

RefBase::~RefBase() {
  if (RefRemap* remap = RefRemap::Active(); remap != nullptr) remap->Forget(this);
}

RefRemap::RefRemap() : previous_(activeRemap) {
  activeRemap = this;
  map_.reserve(kExpectedEntries);
  fixups_.reserve(kExpectedEntries);
}

RefRemap::~RefRemap() {
  // Resolve has already restored the previous remap; doing it again could displace one activated
  // since.
  if (!resolved_) activeRemap = previous_;
}

RefRemap* RefRemap::Active() { return activeRemap; }

void RefRemap::Forget(RefBase* handle) {
  // Temporaries die soon after they registered: search from the end.
  for (auto at = fixups_.rbegin(); at != fixups_.rend(); ++at) {
    if (at->first != handle) continue;
    *at = fixups_.back();
    // The last entry has filled the gap, as order in fixups_ does not matter.
    fixups_.pop_back();
    return;
  }
}

void RefRemap::Resolve() {
  activeRemap = previous_;
  resolved_ = true;
  // std::less orders even pointers to unrelated objects, which plain < does not promise; the
  // binary search needs that order.
  const std::less<const Tracked*> before;
  std::sort(map_.begin(), map_.end(), [&](const auto& a, const auto& b) { return before(a.first, b.first); });
  for (auto& [handle, original] : fixups_) {
    const auto found = std::lower_bound(map_.begin(), map_.end(), original, [&](const auto& entry, const Tracked* key) {
      return before(entry.first, key);
    });
    // Without a match the target lies outside the copied tree, and the handle keeps it.
    if (found != map_.end() && found->first == original) handle->Bind(found->second);
  }
  fixups_.clear();
}

}  // namespace engine
