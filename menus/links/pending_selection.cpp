#include "menus/links/pending_selection.h"

#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/endpoints/player_self_api.h"
#include "net/endpoints/tournaments_api.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"

namespace menus {

Model::TournamentPlayer* SessionTournamentPlayer() {
  net::BackendManager* backend = net::CurrentBackendManager();
  return backend != nullptr ? backend->m_TournamentPlayer.get() : nullptr;
}

std::vector<std::string> OwnerHeroTeam(bool eventMode) {
  std::optional<std::vector<std::string>> team;
  if (eventMode) {
    if (const Model::TournamentPlayer* entry = SessionTournamentPlayer()) team = entry->GetHeroTeam();
  } else if (const Model::PlayerData* player = GameUtils::GetPlayerData()) {
    team = player->GetHeroTeam();
  }
  return team.value_or(std::vector<std::string>{});
}

void StoreOwnerHeroTeam(bool eventMode, const std::vector<std::string>& team) {
  if (eventMode) {
    if (Model::TournamentPlayer* entry = SessionTournamentPlayer()) entry->SetHeroTeam(team);
  } else if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    player->SetHeroTeam(team);
  }
}

bool HasPendingSelection(bool eventMode) {
  if (eventMode) {
    Model::TournamentPlayer* entry = SessionTournamentPlayer();
    return entry != nullptr && entry->HasSelectionChanges();
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr && player->HasPendingSelectionChanges();
}

void ResetPendingSelection(bool eventMode) {
  if (eventMode) {
    if (Model::TournamentPlayer* entry = SessionTournamentPlayer()) entry->ClearSelection();
    return;
  }
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) player->ResetSelectionRequest();
}

void PutPendingSelection(bool eventMode, SelectionAnswer answered) {
  const auto failed = [answered](BackendResponseCode code) { answered(code, std::nullopt); };
  const auto replied = [answered](const auto* reply) {
    answered(reply != nullptr ? reply->code : BackendResponseCode::UNDEFINED,
             reply != nullptr ? reply->error : std::nullopt);
  };
  if (eventMode) {
    const Model::TournamentPlayer* entry = SessionTournamentPlayer();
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
