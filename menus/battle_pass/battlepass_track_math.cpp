/*
 * Turns pass data, player state and layout measurements into slot numbers, bar values and scroll
 * positions, keeping no state of its own. Progress is measured with the free rail's experience
 * against the premium rail's thresholds. Scroll positions are normalized, with 0 at the left end
 * and 1 at the right, and the visible-slot functions turn such a position back into columns.
 */
#include "menus/battle_pass/battlepass_track_math.h"

#include <algorithm>
#include <cmath>

#include "model/battle_pass/qx_battle_pass.h"

namespace menus::battle_pass {

float Clamp01(float value) {
  // The negated test also catches NaN, for which every comparison is false; `value <= 0.0f` would
  // let it through.
  if (!(value > 0.0f)) return 0.0f;
  return value > 1.0f ? 1.0f : value;
}

int32_t CurrentReward(const Model::QXBattlePassData& pass, const Model::QXBattlePassState& state) {
  const int32_t reached = pass.GetCurrentSlot(kPremiumRail, state);
  int32_t current = 0;
  for (int32_t rail = kFreeRail; rail <= kVipRail; ++rail) {
    int32_t first = pass.GetFirstUnclaimedSlot(rail, state);
    // With first unclaimed slots 7 and 5, no unclaimed slot on the VIP rail and slot 6 reached,
    // the candidates are 7, 5 and 6, and the result is 5.
    if (first == -1) first = reached;
    current = rail == kFreeRail ? first : std::min(current, first);
  }
  return current;
}

ExperienceProgress PlayerExperience(const Model::QXBattlePassData& pass, const Model::QXBattlePassState& state) {
  const int32_t experience = state.ExperienceOf(kFreeRail);
  const int32_t reached = pass.GetCurrentSlot(kPremiumRail, state);
  const int32_t from = pass.GetSlotExperience(reached, kPremiumRail);
  const int32_t to = pass.GetSlotExperience(reached + 1, kPremiumRail);
  // With thresholds 200 and 300 and 250 experience, the bar shows 50 of 100. A -1 means there is
  // no next slot, and the cyclic part below applies.
  if (to != -1) return {experience - from, to - from};
  const int32_t last = pass.GetSlotExperience(pass.SlotCount(kFreeRail) - 1, kPremiumRail);
  const int32_t step = pass.m_CyclicRewardsDeltaExperience;
  const int32_t earned = pass.GetCyclicRewardsEarned(experience);
  // With the last threshold at 1000, a step of 200, two cyclic rewards earned and 1500 experience,
  // the bar shows 1500 - 1000 - 400 = 100 of 200.
  return {experience - last - earned * step, step};
}

TrackFill TrackExperience(const TrackGeometry& g, int32_t columns, const Model::QXBattlePassData& pass,
                          const Model::QXBattlePassState& state) {
  const float w = g.slotWidth;
  const float s = g.spacing;
  const float lead = g.paddingLeft - g.offsetMinX;
  TrackFill fill;
  // One slot beyond the columns is counted, and the spacing after it is taken off: 10 columns of
  // 100 with spacing 20 give 120 * 11 - 20 = 1300 before paddings and offsets.
  fill.maximum =
      g.offsetMaxX + lead + (w + s) * static_cast<float>(columns + 1) - s + g.paddingRight + g.contentPaddingRight;
  const int32_t reached = pass.GetCurrentSlot(kPremiumRail, state);
  if (reached >= columns) {
    fill.value = fill.maximum;
    return fill;
  }
  const int32_t from = pass.GetSlotExperience(reached, kPremiumRail);
  const int32_t to = pass.GetSlotExperience(reached + 1, kPremiumRail);
  float partial = 0.0f;
  if (to != -1) {
    const float ratio = static_cast<float>(state.ExperienceOf(kFreeRail) - from) / static_cast<float>(to - from);
    partial = (w + s / 2.0f) * ratio - (w + s) / 2.0f;
  }
  const auto r = static_cast<float>(reached);
  // At ratio 0 the fill ends at the centre of the reached column: width 100, spacing 20, lead 0
  // and slot 2 give 110 * 3 + 10 * 2 - 60 = 290, which is 2 * 120 + 50. A ratio of 0.5 adds 55.
  fill.value = lead + (w + s / 2.0f) * (r + 1.0f) + (s / 2.0f) * r + partial;
  return fill;
}

float LeftAlignedPosition(const ScrollGeometry& g, int32_t slot) {
  // With pitch 120, content 2000 and view 800, slot 5 gives 600 / 1200 = 0.5.
  return Clamp01(g.Pitch() * static_cast<float>(slot) / (g.content - g.view));
}

float CentredPosition(const ScrollGeometry& g, int32_t slot) {
  return Clamp01((g.slotWidth / 2.0f + g.Pitch() * static_cast<float>(slot) - g.view / 2.0f) / (g.content - g.view));
}

int32_t FirstVisibleSlot(const ScrollGeometry& g, float position) {
  if (g.Pitch() <= 0.0f) return 0;
  // Truncation makes a partly hidden column the first one: with the same sizes, position 0.55
  // gives 660 / 120 = 5.5, so slot 5.
  return static_cast<int32_t>((g.content - g.view) * position / g.Pitch());
}

int32_t LastVisibleSlot(const ScrollGeometry& g, float position) {
  if (g.Pitch() <= 0.0f) return 0;
  return FirstVisibleSlot(g, position) + static_cast<int32_t>(std::ceil(g.view / g.Pitch())) - 1;
}

int32_t NextHeroSlot(const Model::QXBattlePassData& pass, int32_t from) {
  if (!pass.m_Rails) return -1;
  const int32_t end = pass.SlotCount(kFreeRail);
  for (int32_t slot = std::max(from, 0); slot < end; ++slot) {
    for (const auto& rail : *pass.m_Rails) {
      // Rails may differ in length, so a shorter one is skipped for this slot.
      if (slot >= static_cast<int32_t>(rail.m_RailItems.size())) continue;
      const auto& reward = rail.m_RailItems[static_cast<std::size_t>(slot)].m_Reward;
      if (reward && reward->m_Type == Raid::ItemType::ASPECT) return slot;
    }
  }
  return -1;
}

std::size_t CurrencyPictureIndex(const std::vector<int32_t>& tiers, int32_t amount) {
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    // Taking the first match requires ascending tiers: for tiers 100 and 500, amount 100 gives 0,
    // 101 gives 1 and 501 gives 2.
    if (tiers[i] >= amount) return i;
  }
  return tiers.size();
}

}  // namespace menus::battle_pass
