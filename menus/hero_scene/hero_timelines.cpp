/*
 * Keeps assets and hold counts in two independent maps: an address can be held with no asset
 * behind it, and releasing it leaves the asset in place.
 */
#include "menus/hero_scene/hero_timelines.h"

namespace menus {

void HeroTimelines::Add(const std::string& address, std::shared_ptr<const engine::TimelineAsset> asset) {
  assets_[address] = std::move(asset);
}

std::shared_ptr<const engine::TimelineAsset> HeroTimelines::Find(const std::string& address) const {
  const auto found = assets_.find(address);
  return found != assets_.end() ? found->second : nullptr;
}

int HeroTimelines::Held(const std::string& address) const {
  const auto found = held_.find(address);
  return found != held_.end() ? found->second : 0;
}

void HeroTimelines::Release(const std::string& address) {
  const auto found = held_.find(address);
  if (found == held_.end()) return;
  // After two holds the first release leaves 1; the second reaches 0 and drops the entry.
  if (--found->second <= 0) held_.erase(found);
}

}  // namespace menus
