/*
 * Runs the battle pass slot for the repeating reward: it derives a status from the pass and the
 * player's state, shows it, and claims the reward on a click. UpdateStatus computes m_SlotStatus
 * first and then draws from it. A click starts ClaimTask, which sends the claim and lets OnClaimed
 * apply the reward and store the new state. The redraw comes after that, so it reads the state the
 * answer brought.
 */
#include "menus/battle_pass/battlepass_cyclic_reward_slot.h"

#include <string>

#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/badges/todo_handler.h"
#include "menus/battle_pass/battlepass_reward_claim.h"
#include "menus/battle_pass/battlepass_track_math.h"
#include "menus/battle_pass/battlepass_update_call.h"
#include "menus/battle_pass/popup_battlepass_handler.h"
#include "model/player/player_data.h"
#include "net/endpoints/battlepass_api.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

const Model::QXBattlePassState* CurrentState() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->GetCurrentBattlePassState() : nullptr;
}

// Names three item types for the claim text; the others give an empty name.
const char* TypeName(Raid::ItemType type) {
  switch (type) {
    case Raid::ItemType::SKILL_COPY:
      return "SKILL_COPY";
    case Raid::ItemType::AVATAR:
      return "AVATAR";
    case Raid::ItemType::EMOTE:
      return "EMOTE";
    default:
      return "";
  }
}

}  // namespace

BattlepassCyclicRewardSlot::BattlepassCyclicRewardSlot(const BattlepassClaimServices& services)
    : BattlepassClaimServices(services) {
  RegisterCall("OnPointerClick", &BattlepassCyclicRewardSlot::OnPointerClick);
}

void BattlepassCyclicRewardSlot::Setup() { UpdateStatus(); }

void BattlepassCyclicRewardSlot::UpdateStatus() {
  SetStatus();
  SetStatusVisuals();
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  const Model::QXBattlePassState* state = CurrentState();
  if (ToDoHandler* badge = m_ToDoHandler.Get()) {
    // Without a pass or a state the badge is set to 0.
    badge->SetUp(pass != nullptr && state != nullptr ? pass->GetUnclaimedCyclicRewards(*state) : 0);
  }
}

void BattlepassCyclicRewardSlot::SetStatus() {
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  const Model::QXBattlePassState* state = CurrentState();
  // Set first, so that the early return below leaves the slot at BASE.
  m_SlotStatus = SlotStatus::BASE;
  if (pass == nullptr || state == nullptr || pass->GetUnclaimedCyclicRewards(*state) < 1) return;
  bool railsDone = true;
  // Visits the rails from free to VIP, both included; -1 means that a rail has no unclaimed slot.
  // With one cyclic reward waiting and slot 3 still unclaimed on any rail, the status is
  // SECONDARY_CLAIMABLE; once all rails give -1 it is MAIN_CLAIMABLE.
  for (int32_t rail = battle_pass::kFreeRail; rail <= battle_pass::kVipRail; ++rail) {
    if (pass->GetFirstUnclaimedSlot(rail, *state) != -1) railsDone = false;
  }
  m_SlotStatus = railsDone ? SlotStatus::MAIN_CLAIMABLE : SlotStatus::SECONDARY_CLAIMABLE;
}

void BattlepassCyclicRewardSlot::SetStatusVisuals() {
  // BASE shows the info object and no badge. The two claimable statuses show the badge, each with
  // its own glow.
  ui::kit::SetShown(m_InfoObject, m_SlotStatus == SlotStatus::BASE);
  if (ToDoHandler* badge = m_ToDoHandler.Get()) badge->GetObject().SetActive(m_SlotStatus != SlotStatus::BASE);
  ui::kit::SetShown(m_MainGlow, m_SlotStatus == SlotStatus::MAIN_CLAIMABLE);
  ui::kit::SetShown(m_SecondaryGlow, m_SlotStatus == SlotStatus::SECONDARY_CLAIMABLE);
}

void BattlepassCyclicRewardSlot::OnPointerClick() {
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  const Model::QXBattlePassState* state = CurrentState();
  if (pass != nullptr && state != nullptr) {
    // Asks the pass again instead of trusting m_SlotStatus, which dates from the last update. Both
    // claimable statuses can therefore lead to a claim.
    const int32_t level = pass->GetNextCyclicSlot(battle_pass::kFreeRail, *state);
    if (pass->CanClaimSlot(level, battle_pass::kFreeRail, *state)) {
      HandleClaim(level);
      return;
    }
  }
  // Reached when there is nothing to claim and also when the pass or the state is missing.
  if (PopupBattlepassHandler* screen = m_Screen.Get()) screen->ShowBattleToMasterInfo(true);
}

void BattlepassCyclicRewardSlot::HandleClaim(int32_t level) { engine::StartTask(*this, ClaimTask(level)); }

// The level is taken by value, so the coroutine keeps its own copy across the wait.
engine::Task BattlepassCyclicRewardSlot::ClaimTask(int32_t level) {
  Model::BattlepassClaimRequest request;
  // Matches the free rail that OnPointerClick used to find the level.
  request.tier = Raid::BattlePassTier::FREE;
  request.slot = level;
  co_await AwaitBattlepassUpdate(m_Popups, net::BattlepassApi::ClaimReward(request),
                                 [this](const Model::BattlepassUpdateResponse& update) { OnClaimed(update); });
  // With a screen the refresh covers its slots; without one this slot redraws itself alone.
  if (PopupBattlepassHandler* screen = m_Screen.Get()) {
    screen->UpdateSlotsStatus();
  } else {
    UpdateStatus();
  }
  ToDoHandler::Refresh(ToDoType::BATTLEPASS);
}

void BattlepassCyclicRewardSlot::OnClaimed(const Model::BattlepassUpdateResponse& update) {
  // The item is optional; the sound and the new state follow with or without it.
  if (update.item) ClaimReward(*update.item);
  GameUtils::PlaySound(SoundId::CLAIM_ITEM);
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    player->SetCurrentBattlePassState(*update.battlepassState);
  }
}

void BattlepassCyclicRewardSlot::ClaimReward(const Model::QXBattlePassReward& reward) {
  // An amount of 5 skill copies with the id "x" reads "Claimed reward: x, 5 SKILL_COPY".
  const std::string text = "Claimed reward: " + reward.m_Id.value_or("") + ", " + std::to_string(reward.m_Amount) +
                           " " + TypeName(reward.m_Type);
  ApplyClaimedReward(*this, reward, GetObject().GetTransform().Position(), text);
}

}  // namespace menus
