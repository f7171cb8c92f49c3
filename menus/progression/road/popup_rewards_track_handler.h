// `PopupRewardsTrackHandler`: the base of a screen that lays rewards out on
// a horizontal, scrolling track of slots: the track's container and
// layout, its bars, the reward information panel, the slot templates and
// the reward pictures by amount tier. Such a screen is a section of the
// menus.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/tracked.h"
#include "menus/links/section_screen.h"
#include "ui/kit/refs.h"

namespace engine {
class HorizontalLayout;
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace menus {

class RewardTrackSlot;

// The handles of `PopupRewardsTrackHandler` its layout binds, in one value the
// compiler copies.
struct PopupRewardsTrackRefs : ui::kit::Refs<PopupRewardsTrackRefs> {
  engine::Ref<engine::ScrollView> m_ScrollRect;
  // Its first child belongs to the template and stays.
  engine::Ref<engine::Object> m_ContainerRewardSlots;
  engine::Ref<engine::Image> m_ImageBackground;
  engine::Ref<engine::Image> m_ImageProgressBarBackground;
  engine::Ref<engine::Image> m_ImageProgressBar;
  engine::Ref<engine::HorizontalLayout> m_Layout;
  engine::Ref<engine::Object> m_ContainerRewardInfo;
  engine::Ref<engine::Object> m_PrefabRewardSlot;
  engine::Ref<engine::Object> m_PrefabAvatarSlot;
  std::vector<engine::Ref<RewardTrackSlot>> m_RewardSlots;

  // Filled when the track is built from the road's rewards.
  static constexpr std::array kOptional{std::string_view("m_RewardSlots")};
};

class PopupRewardsTrackHandler : public SectionScreen, public PopupRewardsTrackRefs {
 public:
  PopupRewardsTrackHandler() = default;
  PopupRewardsTrackHandler(const PopupRewardsTrackHandler&) = default;

  // One picture more than tiers: the last stands for amounts past them all.
  std::vector<std::string> m_SoftCurrencyImages;
  std::vector<std::string> m_HardCurrencyImages;
  std::vector<std::string> m_CosmeticXpImages;
  std::string m_HeroOrbsImage;
  std::vector<std::int32_t> m_SoftCurrencyTiers;
  std::vector<std::int32_t> m_HardCurrencyTiers;
  std::vector<std::int32_t> m_CosmeticXpTiers;

  // No claim is under way.
  bool m_RequestCompleted = true;
  std::vector<engine::Ref<RewardTrackSlot>> m_TrackSlots;
  std::int32_t m_UnlockValueFirstClaimeable = -1;

  virtual void ShowRewardInfo(bool show);

  std::string GetRewardSlotImageSoftCurrency(std::int32_t amount) const;
  std::string GetRewardSlotImageHardCurrency(std::int32_t amount) const;
  std::string GetRewardSlotImageCosmeticXp(std::int32_t amount) const;
  std::string GetRewardSlotImageHeroOrbs() const { return m_HeroOrbsImage; }

 protected:
  // Destroys every slot of the track (the template's first child stays).
  void ClearProgressTrack();
  // Centres `x` of the content in the viewport, as far as the track goes.
  void ScrollToPosition(float x);
};

// The picture of the first tier not below `amount`; the last picture when
// every tier is below it; "" without pictures.
std::string TierPicture(const std::vector<std::string>& pictures, const std::vector<std::int32_t>& tiers,
                        std::int32_t amount);

}  // namespace menus
