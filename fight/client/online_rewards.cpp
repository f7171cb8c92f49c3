/*
 * Applies a finished online match's answer to the local account. In a tournament only the
 * tournament player's elo changes. Otherwise the answer's account is copied, given the reward and
 * the experience, and handed to the backend manager as the new player; the elo change and the
 * ticket notification follow from that. Without an outcome, a current player or an account in the
 * outcome, the player stays as it was.
 */
#include "fight/client/online_rewards.h"

#include <memory>

#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/ui_notifications.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

void ApplyOnlineRewards(engine::Engine& engine, const Model::ValidateResponse& answer, Raid::SimulationType type) {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  net::BackendManager* backend = root != nullptr ? root->m_BackendManager.Get() : nullptr;
  const Model::PlayerOutcome* outcome = answer.m_PlayerOutcome ? &*answer.m_PlayerOutcome : nullptr;
  if (outcome == nullptr) return;
  if (type == Raid::SimulationType::TOURNAMENT) {
    if (backend != nullptr && backend->m_TournamentPlayer != nullptr)
      backend->m_TournamentPlayer->m_ELO = outcome->m_ELO;
    return;
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || !outcome->m_PlayerData) return;
  // Read now, because the player is replaced before ApplyEloChange needs it.
  const int oldMaxElo = player->m_MaxELO;
  // The answer is const, so the additions go to a copy, which becomes the player only once it is
  // complete.
  auto next = std::make_shared<Model::PlayerData>(*outcome->m_PlayerData);
  // Needs the old player, so it comes before the replacement.
  next->KeepTeamPerkUnlocksOf(*player);
  if (answer.m_Reward) {
    next->AddCurrency(static_cast<float>(answer.m_Reward->m_SoftCurrency), Raid::CurrencyType::SOFT);
    if (answer.m_Reward->m_Chests && !answer.m_Reward->m_Chests->empty()) {
      if (ui::PersistentUIManager* persistent = engine.FindFirst<ui::PersistentUIManager>()) {
        persistent->m_NewChestRecieved = true;
      }
      for (const Model::PlayerChest& chest : *answer.m_Reward->m_Chests) next->AddChest(chest, false);
    }
  }
  next->AddExperience(outcome->m_ExperienceGained);
  const int newMaxElo = next->m_MaxELO;
  // Strictly more than the full count: with a full count of six, 6 tickets leave the notification
  // scheduled and 7 cancel it.
  const bool ticketsFull = next->m_RaidTickets > kFullRaidTickets;
  if (backend != nullptr) backend->SetPlayerData(next, true);
  // Fetched again because the earlier pointer refers to the player that was just replaced.
  if (Model::PlayerData* current = GameUtils::GetPlayerData()) current->ApplyEloChange(oldMaxElo, newMaxElo);
  if (ticketsFull && root != nullptr) {
    // When the slot holds another kind of manager the cast gives null and nothing is cancelled.
    if (auto* notifications = dynamic_cast<shell::UiNotifications*>(root->m_UINotificationManager.Get())) {
      notifications->CancelNotificationById(kRaidTicketsNotificationId);
    }
  }
}

}  // namespace fight
