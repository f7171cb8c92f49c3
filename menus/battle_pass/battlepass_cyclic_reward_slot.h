// `BattlepassCyclicRewardSlot`: the last column of the battle pass track.
// Past the last level every further step of experience earns one cyclic
// reward; the slot claims them one at a time, shows how many wait on its
// badge, glows as the next thing to take or behind rail rewards still
// unclaimed, and with nothing to claim opens the battle-to-master panel.
#pragma once

#include <cstdint>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/battle_pass/battlepass_reward_claim.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/rewards/reward_models.h"
#include "ui/kit/refs.h"

namespace engine {
class Object;
}

namespace menus {

class PopupBattlepassHandler;
class ToDoHandler;

// The handles of `BattlepassCyclicRewardSlot` its layout binds, in one value the
// compiler copies.
struct BattlepassCyclicRewardSlotRefs : ui::kit::Refs<BattlepassCyclicRewardSlotRefs> {
  engine::Ref<engine::Object> m_MainGlow;
  engine::Ref<engine::Object> m_SecondaryGlow;
  engine::Ref<engine::Object> m_InfoObject;
  engine::Ref<ToDoHandler> m_ToDoHandler;
  // The screen a claim refreshes and whose battle-to-master panel a tap
  // with nothing earned opens.
  engine::Ref<PopupBattlepassHandler> m_Screen;
};

class BattlepassCyclicRewardSlot : public engine::Component,
                                   public BattlepassCyclicRewardSlotRefs,
                                   public BattlepassClaimServices {
 public:
  enum class SlotStatus : int32_t { BASE = 0, MAIN_CLAIMABLE = 1, SECONDARY_CLAIMABLE = 2 };

  explicit BattlepassCyclicRewardSlot(const BattlepassClaimServices& services = {});
  BattlepassCyclicRewardSlot(const BattlepassCyclicRewardSlot&) = default;

  SlotStatus m_SlotStatus = SlotStatus::BASE;

  void Setup();
  void UpdateStatus();
  void SetStatus();
  void SetStatusVisuals();
  void OnPointerClick();
  void HandleClaim(int32_t level);

 private:
  engine::Task ClaimTask(int32_t level);
  void OnClaimed(const Model::BattlepassUpdateResponse& update);
  void ClaimReward(const Model::QXBattlePassReward& reward);
};

}  // namespace menus
