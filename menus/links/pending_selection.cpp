/*
 * Routes each read, change and save of a pending selection to one of two owners, chosen by
 * `eventMode`: the tournament entry passed in, or the player data looked up anew on each call. The
 * owner may be null in both cases: reads then give an empty team or false, changes do nothing, and
 * the save still answers.
 */
#include "menus/links/pending_selection.h"

#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/endpoints/player_self_api.h"
#include "net/endpoints/tournaments_api.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"

namespace menus {

ui::kit::Source<Model::TournamentPlayer> TournamentEntryOf(ui::kit::Source<net::BackendManager> backend) {
  // The lambda keeps the source, not the session, so each call finds the current entry. The
  // pointer is borrowed from the session.
  return [backend = std::move(backend)]() -> Model::TournamentPlayer* {
    net::BackendManager* session = ui::kit::Seated(backend);
    return session != nullptr ? session->m_TournamentPlayer.get() : nullptr;
  };
}

std::vector<std::string> OwnerHeroTeam(bool eventMode, const Model::TournamentPlayer* entry) {
  std::optional<std::vector<std::string>> team;
  if (eventMode) {
    if (entry != nullptr) team = entry->GetHeroTeam();
  } else if (const Model::PlayerData* player = GameUtils::GetPlayerData()) {
    team = player->GetHeroTeam();
  }
  // Without an owner `team` was never set, and the caller gets an empty team.
  return team.value_or(std::vector<std::string>{});
}

void StoreOwnerHeroTeam(bool eventMode, Model::TournamentPlayer* entry, const std::vector<std::string>& team) {
  if (eventMode) {
    if (entry != nullptr) entry->SetHeroTeam(team);
  } else if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    player->SetHeroTeam(team);
  }
}

bool HasPendingSelection(bool eventMode, Model::TournamentPlayer* entry) {
  if (eventMode) {
    return entry != nullptr && entry->HasSelectionChanges();
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr && player->HasPendingSelectionChanges();
}

void ResetPendingSelection(bool eventMode, Model::TournamentPlayer* entry) {
  if (eventMode) {
    if (entry != nullptr) entry->ClearSelection();
    return;
  }
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) player->ResetSelectionRequest();
}

void PutPendingSelection(bool eventMode, const Model::TournamentPlayer* entry, SelectionAnswer answered) {
  // Both callbacks hold their own copy of `answered`, which must not be empty, as calling an empty
  // `std::function` throws.
  const auto failed = [answered](BackendResponseCode code) { answered(code, std::nullopt); };
  // Generic because the two endpoints have different reply types; a null reply becomes UNDEFINED
  // without an error.
  const auto replied = [answered](const auto* reply) {
    answered(reply != nullptr ? reply->code : BackendResponseCode::UNDEFINED,
             reply != nullptr ? reply->error : std::nullopt);
  };
  if (eventMode) {
    // An entry with no request has nothing to send and is answered like a missing one. The answer
    // comes before this function returns, so the caller must be ready for it when calling.
    if (entry == nullptr || !entry->m_SelectionRequest) {
      failed(BackendResponseCode::UNDEFINED);
      return;
    }
    net::TournamentsApi::SetTournamentSelection(
        *entry->m_SelectionRequest, [replied](const net::TournamentsApi::SelectionReply* reply) { replied(reply); },
        failed);
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) {
    failed(BackendResponseCode::UNDEFINED);
    return;
  }
  net::PlayerSelfApi::SetSelection(
      player->m_SelectionRequest, [replied](const net::PlayerSelfApi::SelectionReply* reply) { replied(reply); },
      failed);
}

}  // namespace menus
