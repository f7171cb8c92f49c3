/*
 * Fills the arena tab from two sources that do not wait for each other. Starting writes the
 * player's summary from the session's player data, while each enabling asks the shared board for
 * the ranking. The coroutine then either hands a changed board to SetUpRanking, leaves the rows
 * alone, or ends in the failure message.
 */
#include "menus/rankings/popup_ranking_pvp_handler.h"

#include <string>

#include "content/game_utils/league_utils.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/rankings/league_summary.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

PopupRankingPvPHandler::PopupRankingPvPHandler(const PopupRankingPvPServices& services)
    : PopupRankingPvPServices(services) {
  // The layout's information button names this call by the same string, so the two must change
  // together.
  RegisterCall("OpenInfoPopup", &PopupRankingPvPHandler::OpenInfoPopup);
}

void PopupRankingPvPHandler::OnEnabled() {
  // Removes the warning of an earlier failed request before the new one starts.
  ui::kit::SetShown(m_ContainerWarning, false);
  engine::StartTask(*this, RequestRanking());
}

void PopupRankingPvPHandler::OnStart() { SetUp(); }

void PopupRankingPvPHandler::SetUp() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  const std::int32_t elo = player->m_ELO;
  Raid::League league = Raid::League::QUILLMAR;
  Raid::Division division = Raid::Division::NONE;
  GameUtils::GetLeagueAndDivision(elo, league, division);
  ui::kit::SetText(m_PlayerLeague, GameUtils::GetLeagueName(elo, true));
  ui::kit::SetText(m_PlayerTrophies, std::to_string(elo) + " <sprite name=trophy_icon>");
  ShowLeaguePictures(m_Cup.Get(), m_Division.Get(), league, division, LeagueTrophy::CUP);
}

engine::Task PopupRankingPvPHandler::RequestRanking() {
  if (m_Board == nullptr) co_return;
  const engine::AsyncResult<RankingReply> task = m_Board->Request(AnnouncedPvpRanking(m_ServerData));
  co_await AwaitLeaderboard(task, *this);
  const RankingReply* reply = task.Value();
  if (reply != nullptr && reply->IsSuccess()) {
    ui::kit::SetShown(m_ContainerWarning, false);
    // m_ShownUpdateTime is left alone here, so the next real board is still compared with the one
    // whose rows are on screen.
    if (!reply->payload) {
      // A success without a board: the rows stay, as for a board without a list.
      ui::kit::SetText(m_LastUpdate, GameUtils::GetTranslation("INFO/TID_CANT_RETRIEVE_UPDATE"));
    } else if (reply->payload->m_UpdatedTime != m_ShownUpdateTime) {
      SetUpRanking(reply->payload->m_UpdatedTime, reply->payload->m_Ranking);
    }
    co_return;
  }
  // No reply at all counts as INTERNAL_ERROR; a failed reply shows its own code.
  ShowLeaderboardFailure(*this, reply != nullptr ? reply->code : BackendResponseCode::INTERNAL_ERROR);
}

void PopupRankingPvPHandler::SetUpRanking(std::int64_t updatedTime, const std::optional<LeaderboardEntries>& ranking) {
  // Noted before the list is looked at, so a board without a list is not handled again until its
  // time changes.
  m_ShownUpdateTime = updatedTime;
  ShowLastUpdate(true);
  if (!ranking) {
    ui::kit::SetText(m_LastUpdate, GameUtils::GetTranslation("INFO/TID_CANT_RETRIEVE_UPDATE"));
    return;
  }
  // Comes after the return above, which is what keeps the old rows when the list is absent, and
  // before the adding, so old and new rows do not mix.
  ClearRanking();
  ui::kit::SetText(m_LastUpdate, LastUpdateText(updatedTime));
  AddLeaderboardRows(m_RankingContainer.Get(), m_RankingPrefab.Get(), *ranking, LeaderboardKind::PVP);
}

void PopupRankingPvPHandler::ClearRanking() { ClearRows(m_RankingContainer.Get()); }

void PopupRankingPvPHandler::OpenInfoPopup() {
  if (m_Popups != nullptr) m_Popups->ShowPopup(ui::PopupKind::RANKING_INFO);
}

void PopupRankingPvPHandler::ShowLastUpdate(bool visible) { ui::kit::SetShown(m_LastUpdate, visible); }

}  // namespace menus
