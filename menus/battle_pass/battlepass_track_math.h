// The battle pass track's numbers, apart from any screen object: the
// current reward (where the track opens), the player's experience within
// the level, the fill along the track in pixels, the scroll positions of
// the columns and the picture of a currency amount. Every column counts
// as one fixed pitch, slot width plus spacing.
#pragma once

#include <cstdint>
#include <vector>

namespace Model {
class QXBattlePassData;
class QXBattlePassState;
}  // namespace Model

namespace menus::battle_pass {

// Rails by tier: rail 1 holds the premium rewards, rail 2 the VIP ones.
inline constexpr int32_t kFreeRail = 0;
inline constexpr int32_t kPremiumRail = 1;
inline constexpr int32_t kVipRail = 2;

// A value limited to 0..1; below 0 or undefined (NaN) gives 0.
float Clamp01(float value);

// The first unclaimed reward of each rail (the reached premium slot for a
// rail with none, above the tier or missing); the smallest of the three.
int32_t CurrentReward(const Model::QXBattlePassData& pass, const Model::QXBattlePassState& state);

// The experience bar's progress over its maximum: within the reached
// level, or past the last one towards the next cyclic reward.
struct ExperienceProgress {
  int32_t value = 0;
  int32_t maximum = 0;
};
ExperienceProgress PlayerExperience(const Model::QXBattlePassData& pass, const Model::QXBattlePassState& state);

// What the fill along the track is measured with, in pixels.
struct TrackGeometry {
  float slotWidth = 0.0f;
  float spacing = 0.0f;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  // The content's own right padding.
  float contentPaddingRight = 0.0f;
  // The x of the fill image's lower-left and upper-right offsets.
  float offsetMinX = 0.0f;
  float offsetMaxX = 0.0f;
};
struct TrackFill {
  float value = 0.0f;
  float maximum = 0.0f;
};
// `columns` is the paying track's child count.
TrackFill TrackExperience(const TrackGeometry& geometry, int32_t columns, const Model::QXBattlePassData& pass,
                          const Model::QXBattlePassState& state);

// The horizontal scroll view's maths; `content` and `view` are the widths
// of the scroll content and of the view.
struct ScrollGeometry {
  float slotWidth = 0.0f;
  float spacing = 0.0f;
  float content = 0.0f;
  float view = 0.0f;

  float Pitch() const { return slotWidth + spacing; }
};
// The position that puts column `slot` at the view's left edge.
float LeftAlignedPosition(const ScrollGeometry& geometry, int32_t slot);
// The position that centres column `slot` in the view.
float CentredPosition(const ScrollGeometry& geometry, int32_t slot);
int32_t FirstVisibleSlot(const ScrollGeometry& geometry, float position);
int32_t LastVisibleSlot(const ScrollGeometry& geometry, float position);

// The first slot from `from` on, below the free rail's slot count, where
// any rail holds a hero skin; -1 when none.
int32_t NextHeroSlot(const Model::QXBattlePassData& pass, int32_t from);

// The index of the picture of `amount`: the first tier at or above it, or
// the tier count (the extra last picture) when none reaches it.
std::size_t CurrencyPictureIndex(const std::vector<int32_t>& tiers, int32_t amount);

}  // namespace menus::battle_pass
