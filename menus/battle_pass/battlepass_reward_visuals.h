// `BattlepassRewardVisuals`: one battle pass reward inside a reward slot: its
// picture and name by reward kind, its tier's label, and its claim status
// (locked, next to claim, claimable behind another, claimed, not reached)
// shown through marks, glows, the frame's transparency and an attention
// animation. It also plays the claim effect and takes one of the two
// places of a double slot.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "menus/battle_pass/reward_claim_status.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class UIAnimationHandler;
}

namespace menus {

class PopupBattlepassHandler;

// The handles of `BattlepassRewardVisuals` its layout binds, in one value the
// compiler copies.
struct BattlepassRewardVisualsRefs : ui::kit::Refs<BattlepassRewardVisualsRefs> {
  engine::Ref<engine::Label> m_TierText;
  engine::Ref<engine::Label> m_RewardNameText;
  engine::Ref<engine::Image> m_RewardImage;
  engine::Ref<engine::Image> m_FrameImage;
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Image> m_HeroFrameImage;
  engine::Ref<engine::Object> m_ClaimedImage;
  engine::Ref<engine::Object> m_LockedImage;
  engine::Ref<engine::Object> m_MainGlow;
  engine::Ref<engine::Object> m_SecondaryGlow;
  engine::Ref<ui::UIAnimationHandler> m_ItemAnimator;
  engine::Ref<engine::Object> m_ClaimVFX;
  // The screen whose currency pictures the reward shows.
  engine::Ref<PopupBattlepassHandler> m_Screen;
};

class BattlepassRewardVisuals : public engine::Component, public BattlepassRewardVisualsRefs {
 public:
  static constexpr engine::Vec3 kMainPosition{-40.0f, -12.0f, 0.0f};
  static constexpr engine::Vec3 kSecondaryPosition{40.0f, 58.0f, 0.0f};

  Raid::BattlePassTier m_RewardTier = Raid::BattlePassTier::FREE;
  Model::QXBattlePassReward m_ShownReward;
  ClaimStatus m_ClaimStatus = ClaimStatus::BASE;
  int32_t m_SlotIndex = 0;

  void Setup(const Model::QXBattlePassReward& reward, Raid::BattlePassTier tier, int32_t index);
  std::string GetTierText() const;
  void SetInfo();
  void SetStatus();
  void SetStautsVisuals();
  void UpdateStatus();
  void SetToMainPosition();
  void SetToSecondaryPosition();
  void HideInfo();
  void PlayClaimVFX();
};

}  // namespace menus
