/*
 * Runs the daily rewards popup from its loading state to a claimed day. Setup starts LoadWeek,
 * which waits for the backend and ends in either ShowWeek or OnDailyRewardsFailed. ShowWeek
 * combines the reply with the player's claim counter to set up the day slots and notes the
 * claimable one in m_ClaimableIndex. OnRewardClaimed relies on that index to move the slots on
 * without a second request, so it has an effect only after ShowWeek has found a claimable day.
 */
#include "menus/daily_rewards/popup_daily_rewards_handler.h"

#include <optional>
#include <string>

#include "core/audio/sound_id.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/utils/sound.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/label.h"
#include "menus/daily_rewards/daily_rewards_slot_handler.h"
#include "model/json/enum_names.h"
#include "model/player/player_data.h"
#include "net/endpoints/player_self_api.h"
#include "net/rest/backend_reply.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"

namespace menus {

namespace {

using Status = DailyRewardsSlotHandler::DailyRewardStatus;

// With today at 2, slots 0 and 1 are CLAIMED, slot 2 is CLAIMEABLE or, when canClaim is false,
// LOCKED_NEXT, and slots 3 onward are LOCKED. At most one index can therefore be CLAIMEABLE.
Status StatusOf(std::size_t index, std::size_t today, bool canClaim) {
  if (index < today) return Status::CLAIMED;
  if (index == today) return canClaim ? Status::CLAIMEABLE : Status::LOCKED_NEXT;
  return Status::LOCKED;
}

// The item type a reward names; UNDEFINED, with an error line, for a name
// no item type has.
Raid::ItemType NamedType(const Model::ItemResponse& item, std::size_t day) {
  const std::optional<Raid::ItemType> type =
      item.type ? Model::Json::EnumFromName<Raid::ItemType>(*item.type) : std::nullopt;
  if (!type) {
    // The index counts from zero within the week, so slot 2 is logged as day 3 whatever day number
    // the slot itself is given.
    GameUtils::GameLog::LogError("[DailyRewards] day " + std::to_string(day + 1) +
                                 " has a reward of unknown item type: " + item.type.value_or("null"));
  }
  return type.value_or(Raid::ItemType::UNDEFINED);
}

}  // namespace

PopupDailyRewardsHandler::PopupDailyRewardsHandler(const PopupDailyRewardsServices& services)
    : PopupDailyRewardsServices(services) {
  RegisterCall("Close", &PopupDailyRewardsHandler::Close);
  RegisterCall("OnBackgroundClicked", &PopupDailyRewardsHandler::OnBackgroundClicked);
}

void PopupDailyRewardsHandler::Setup() {
  // Played as the popup shows, before its content loads.
  GameUtils::PlaySound(SoundId::DAILY_REWARD_POPUP);
  ui::kit::SetShown(m_ContainerContent, false);
  ui::kit::SetShown(m_ContainerError, false);
  ui::kit::SetShown(m_ContainerLoading, true);
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  // Shown for a counter of 27 but not for 28, and hidden when there is no player.
  ui::kit::SetShown(m_ContainerDay28, player != nullptr && player->m_DailyRewardCounter < 28);
  engine::StartTask(*this, LoadWeek());
}

engine::Task PopupDailyRewardsHandler::LoadWeek() {
  ui::kit::InputBlock block;
  const auto reply = co_await net::Reply(net::PlayerSelfApi::GetDailyRewards(), net::PayloadRule::Optional);
  // Released before either outcome is shown, so the block covers only the wait for the reply.
  block.Release();
  if (reply.Ok()) {
    // A successful reply may lack a payload; it becomes an empty week, for which ShowWeek hides
    // the slots instead of showing an error.
    ShowWeek(reply.Payload() != nullptr ? *reply.Payload() : std::vector<Model::ItemResponse>{});
  } else {
    OnDailyRewardsFailed(reply.code);
  }
}

void PopupDailyRewardsHandler::ShowWeek(const std::vector<Model::ItemResponse>& week) {
  ui::kit::SetShown(m_ContainerContent, true);
  ui::kit::SetShown(m_ContainerError, false);
  ui::kit::SetShown(m_ContainerLoading, false);
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  const std::int32_t counter = player != nullptr ? player->m_DailyRewardCounter : 0;
  const bool canClaim = player != nullptr && player->CanClaimDailyReward();
  // Integer division drops the remainder: a counter of 9 gives weekStart 7 and today 2, so slot 2
  // is set up as day 10.
  const std::int32_t weekStart = counter / 7 * 7;
  const auto today = static_cast<std::size_t>(counter % 7);
  for (std::size_t i = 0; i < m_RewardSlots.size(); ++i) {
    DailyRewardsSlotHandler* slot = m_RewardSlots[i].Get();
    if (slot == nullptr) continue;
    if (i >= week.size()) {
      slot->GetObject().SetActive(false);
      continue;
    }
    const Model::ItemResponse& item = week[i];
    const Raid::ItemType type = NamedType(item, i);
    const Status status = StatusOf(i, today, canClaim);
    const std::string id = item.id.value_or("");
    slot->Setup(*this, weekStart + static_cast<std::int32_t>(i) + 1, status, type, item.amount, id);
    if (type == Raid::ItemType::CHEST && id == kLegendaryChestId) slot->SetupLegendarySlot();
    if (status == Status::CLAIMEABLE) m_ClaimableIndex = static_cast<std::int32_t>(i);
  }
}

void PopupDailyRewardsHandler::OnDailyRewardsFailed(BackendResponseCode code) {
  ui::kit::SetText(m_TextError, GameUtils::GetErrorText(code));
  ui::kit::SetShown(m_ContainerContent, false);
  ui::kit::SetShown(m_ContainerError, true);
  ui::kit::SetShown(m_ContainerLoading, false);
}

void PopupDailyRewardsHandler::OnRewardClaimed() {
  if (m_ClaimableIndex < 0) return;
  const auto index = static_cast<std::size_t>(m_ClaimableIndex);
  if (index < m_RewardSlots.size()) {
    if (DailyRewardsSlotHandler* slot = m_RewardSlots[index].Get()) slot->SetupStatus(Status::CLAIMED);
  }
  // The last slot has no successor: with seven slots, a claim at index 6 only turns that slot
  // CLAIMED.
  if (index + 1 < m_RewardSlots.size()) {
    if (DailyRewardsSlotHandler* next = m_RewardSlots[index + 1].Get()) next->SetupStatus(Status::LOCKED_NEXT);
  }
  // Clearing the index makes a repeated call return at the top, so one claim cannot be applied
  // twice.
  m_ClaimableIndex = -1;
}

void PopupDailyRewardsHandler::OnBackgroundClicked() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  // A missing player counts as nothing to claim, so the popup can still be dismissed.
  if (player == nullptr || !player->CanClaimDailyReward()) Close();
}

}  // namespace menus
