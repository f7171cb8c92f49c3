// `BattlepassRewardSlot`: one column of the battle pass track at one level:
// the reward of one rail, or for a double slot a premium and a VIP reward
// stacked, the one that matters in front. A tap claims the current place's
// reward through the backend or says why it cannot; the slot right after
// the reached level offers to buy the next level for hard currency.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/battle_pass/battlepass_reward_claim.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/rewards/reward_models.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace ui {
class ButtonVisuals;
class UIAnimationHandler;
}  // namespace ui

namespace menus {

class BattlepassRewardVisuals;
class PopupBattlepassHandler;

// The handles of `BattlepassRewardSlot` its layout binds, in one value the
// compiler copies.
struct BattlepassRewardSlotRefs : ui::kit::Refs<BattlepassRewardSlotRefs> {
  engine::Ref<engine::Object> m_SlotContianer;
  engine::Ref<ui::UIAnimationHandler> m_AnimationHandler;
  engine::Ref<engine::Label> m_TextLevel;
  engine::Ref<engine::Object> m_ImageExperienceCurrency;
  engine::Ref<engine::Button> m_PayToAdvanceButton;
  engine::Ref<engine::Label> m_PayToAdvanceCostText;
  engine::Ref<engine::Object> m_ContainerNode;
  // The screen a claim or a bought level refreshes.
  engine::Ref<PopupBattlepassHandler> m_Screen;

  // Only some of the pass's slot templates lay these out: the premium ones show
  // no level, and one template alone has the claim animation.
  static constexpr std::array kOptional{std::string_view("m_AnimationHandler"),
                                        std::string_view("m_ImageExperienceCurrency"), std::string_view("m_TextLevel")};
};

class BattlepassRewardSlot : public engine::Component, public BattlepassRewardSlotRefs, public BattlepassClaimServices {
 public:
  // One place of the slot: the rail it claims and the reward it shows.
  struct BattlePassSlot {
    Raid::BattlePassTier m_BattlePassTier = Raid::BattlePassTier::FREE;
    engine::Ref<BattlepassRewardVisuals> m_BattlePassRewardVisual;

    void Setup(const Model::QXBattlePassReward& reward, int32_t index) const;
  };

  explicit BattlepassRewardSlot(const BattlepassClaimServices& services = {});
  BattlepassRewardSlot(const BattlepassRewardSlot&) = default;

  bool m_HasSecondary = false;
  BattlePassSlot m_MainBattlepassSlot;
  BattlePassSlot m_SecondaryBattlepassSlot;
  BattlePassSlot m_CurrentBattlepassSlot;
  int32_t m_SlotIndex = 0;

  void Setup(const Model::QXBattlePassReward& reward, int32_t index);
  void SetupDoubleSlot(const Model::QXBattlePassReward& premium, const Model::QXBattlePassReward& vip, int32_t index);
  void UpdateSlotsStatus(bool showPayToAdvance);
  void SetCurrentSlot();
  void ChangeSlotPosition();
  void OnPointerClick();
  void OnPayToAdvanceButtonClicked();
  void HandlePayToAdvanceExperience();
  void PlayClaimVFX();
  // The main place's status; BASE without a visual.
  int32_t MainStatus() const;

 private:
  void SetSlotLevel(int32_t index);
  engine::Task HandleClaim();
  engine::Task HandlePayToAdvanceExperienceCoroutine();
  void OnClaimed(const Model::BattlepassUpdateResponse& update);
  void OnLevelBought(const Model::BattlepassUpdateResponse& update);
  void ClaimReward(const Model::QXBattlePassReward& reward);
  int32_t Price() const;
};

}  // namespace menus
