/*
 * Picks reward pictures by amount tier and resets, scrolls and toggles a track that a layout has
 * already bound. The three tiered getters share one lookup and differ only in their lists.
 * Scrolling is skipped unless the scroll view has both a viewport and content.
 */
#include "menus/progression/road/popup_rewards_track_handler.h"

#include <cstddef>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "menus/progression/road/reward_track_slot.h"
#include "menus/progression/road/road_math.h"
#include "ui/kit/controls.h"

namespace menus {

std::string TierPicture(const std::vector<std::string>& pictures, const std::vector<std::int32_t>& tiers,
                        std::int32_t amount) {
  if (pictures.empty()) return {};
  // Starts past the last tier, so an amount above them all reaches the clamp below. Tiers must
  // ascend, as the first match wins: with {100, 500, 1000}, 100 gives 0, 101 gives 1 and 1001
  // gives 3.
  std::size_t index = tiers.size();
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    if (tiers[i] >= amount) {
      index = i;
      break;
    }
  }
  return pictures[index < pictures.size() ? index : pictures.size() - 1];
}

void PopupRewardsTrackHandler::ShowRewardInfo(bool show) { ui::kit::SetShown(m_ContainerRewardInfo, show); }

std::string PopupRewardsTrackHandler::GetRewardSlotImageSoftCurrency(std::int32_t amount) const {
  return TierPicture(m_SoftCurrencyImages, m_SoftCurrencyTiers, amount);
}

std::string PopupRewardsTrackHandler::GetRewardSlotImageHardCurrency(std::int32_t amount) const {
  return TierPicture(m_HardCurrencyImages, m_HardCurrencyTiers, amount);
}

std::string PopupRewardsTrackHandler::GetRewardSlotImageCosmeticXp(std::int32_t amount) const {
  return TierPicture(m_CosmeticXpImages, m_CosmeticXpTiers, amount);
}

void PopupRewardsTrackHandler::ClearProgressTrack() {
  if (engine::Object* container = m_ContainerRewardSlots.Get()) {
    // Goes from the back so removals don't shift indices still to visit. Stopping at 1 spares
    // child 0 and leaves an empty container alone.
    for (std::size_t i = container->ChildCount(); i > 1; --i) {
      GetEngine().DestroyNow(container->Child(i - 1));
    }
  }
  m_RewardSlots.clear();
  m_TrackSlots.clear();
}

void PopupRewardsTrackHandler::ScrollToPosition(float x) {
  engine::ScrollView* scroll = m_ScrollRect.Get();
  if (scroll == nullptr) return;
  const engine::RectNode* viewport = scroll->Viewport();
  const engine::RectNode* content = scroll->Content();
  if (viewport == nullptr || content == nullptr) return;
  scroll->SetHorizontalNormalizedPosition(road::NormalisedScroll(x, viewport->Size().x, content->Size().x));
}

}  // namespace menus
