/*
 * Applies a rewards answer in two passes: the match outcome first, then the skins and cards. The
 * order matters because the first pass may seat a new player record, and the second looks the
 * player up again so that its changes land on that record. In the event the first pass only sets
 * the rating, but the second still runs.
 */
#include "fight/matchmaking/online_rewards.h"

#include <memory>
#include <optional>
#include <string>

#include "model/player/player_data.h"
#include "model/player/skill_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "shell/root/ui_notifications.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

namespace {

// The answer's skins and collectible cards replace the account's own.
void ApplyInstances(const Model::ValidateResponse& answer) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  if (answer.m_Heroes) {
    for (const Raid::SkinInstanceData& hero : *answer.m_Heroes) player->AddOrReplaceHeroInstance(hero);
  }
  if (!answer.m_Skills) return;
  for (const Raid::SkillInstanceData& skill : *answer.m_Skills) {
    const std::optional<std::string> collectibleId = skill.GetCollectibleId();
    // A card missing either id is passed over. One the account does not hold is not added either,
    // because the lookups below then yield null.
    if (!collectibleId || !skill.m_DefId) continue;
    const Model::SkillData* owned = player->m_SkillData.Find(*skill.m_DefId);
    // Updated in place: the rest of the account shares the instance.
    if (const Model::SkillData::Instance held = owned != nullptr ? owned->GetCollectible(*collectibleId) : nullptr) {
      *held = skill;
    }
  }
}

void ApplyOutcome(const Model::ValidateResponse& answer, Raid::SimulationType type,
                  const OnlineRewardsServices& services) {
  net::BackendManager* backend = ui::kit::Seated(services.m_Backend);
  const Model::PlayerOutcome* outcome = answer.m_PlayerOutcome ? &*answer.m_PlayerOutcome : nullptr;
  if (outcome == nullptr) return;
  if (type == Raid::SimulationType::TOURNAMENT) {
    if (backend != nullptr && backend->m_TournamentPlayer != nullptr)
      backend->m_TournamentPlayer->m_ELO = outcome->m_ELO;
    // Leaves before the reward is read, so in the event its currency and chests are not applied
    // here.
    return;
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || !outcome->m_PlayerData) return;
  // Read now, while `player` still points at the seated record; after the replacement below that
  // pointer must not be used.
  const int oldMaxElo = player->m_MaxELO;
  // The answer is const, so the reward goes onto a copy, which is seated only once it is complete.
  auto next = std::make_shared<Model::PlayerData>(*outcome->m_PlayerData);
  next->KeepTeamPerkUnlocksOf(*player);
  if (answer.m_Reward) {
    next->AddCurrency(static_cast<float>(answer.m_Reward->m_SoftCurrency), Raid::CurrencyType::SOFT);
    if (answer.m_Reward->m_Chests && !answer.m_Reward->m_Chests->empty()) {
      if (ui::PersistentUIManager* persistent = ui::kit::Seated(services.m_PersistentUi)) {
        persistent->m_NewChestRecieved = true;
      }
      for (const Model::PlayerChest& chest : *answer.m_Reward->m_Chests) next->AddChest(chest, false);
    }
  }
  next->AddExperience(outcome->m_ExperienceGained);
  const int newMaxElo = next->m_MaxELO;
  // Strictly more than the constant: 7 tickets cancel the reminder, 6 leave it.
  const bool ticketsFull = next->m_RaidTickets > kFullRaidTickets;
  if (backend != nullptr) backend->SetPlayerData(next, true);
  // Looked up again, so that the rating change is told to the record now seated.
  if (Model::PlayerData* current = GameUtils::GetPlayerData()) current->ApplyEloChange(oldMaxElo, newMaxElo);
  if (ticketsFull) {
    if (shell::UiNotifications* notifications = ui::kit::Seated(services.m_Notifications)) {
      notifications->CancelNotificationById(kRaidTicketsNotificationId);
    }
  }
}

}  // namespace

void ApplyOnlineRewards(const Model::ValidateResponse& answer, Raid::SimulationType type,
                        const OnlineRewardsServices& services) {
  ApplyOutcome(answer, type, services);
  ApplyInstances(answer);
}

}  // namespace fight
