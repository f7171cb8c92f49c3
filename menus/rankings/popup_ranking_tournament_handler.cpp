/*
 * Shows the tournament leaderboard and the player's standing in a popup. Each enabling refreshes
 * the labels from the session and asks the shared board for the ranking. The first start also
 * copies the current tournament, writes the header and rebuilds the title's layout one frame
 * later. The information popup works from that copy, while the name label follows the session at
 * each Setup.
 */
#include "menus/rankings/popup_ranking_tournament_handler.h"

#include <string>

#include "core/errors/error_texts.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/text/culture.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "fight/modes/mode_popups.h"
#include "menus/rankings/leaderboard_request.h"
#include "model/tournament/tournament_player.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// The tournament, its information and the name inside it can each be missing; all three cases give
// an empty string, so callers need no check of their own.
std::string TournamentName(const Model::Tournament* tournament) {
  if (tournament == nullptr || !tournament->m_Information) return {};
  return tournament->m_Information->m_Name.value_or("");
}

}  // namespace

PopupRankingTournamentHandler::PopupRankingTournamentHandler(const PopupRankingTournamentServices& services)
    : PopupRankingTournamentServices(services) {
  // Both names are repeated as strings by the layout's buttons and must stay equal to them.
  RegisterCall("Close", &PopupRankingTournamentHandler::Close);
  RegisterCall("OpenInfoPopup", &PopupRankingTournamentHandler::OpenInfoPopup);
}

void PopupRankingTournamentHandler::OnEnabled() {
  ui::kit::SetShown(m_ContainerWarning, false);
  Setup();
  engine::StartTask(*this, RequestRanking());
}

void PopupRankingTournamentHandler::OnStart() { engine::StartTask(*this, FirstActivation()); }

engine::Task PopupRankingTournamentHandler::FirstActivation() {
  // A copy by value, so the information popup keeps its tournament even when the session's current
  // one changes later. With no current tournament the optional is left as it was.
  if (const Model::Tournament* current = GameUtils::GetCurrentTournament()) m_Tournament = *current;
  SetupHeader(GameUtils::ToUpper(GameUtils::GetTranslation("GAMEPLAY/TID_BUTTON_RANKING")),
              TournamentName(m_Tournament ? &*m_Tournament : nullptr));
  Setup();
  // The texts were set just above; the title is laid out again a frame later, at once rather than
  // in the engine's own time.
  co_await engine::NextFrame();
  if (engine::Object* title = m_TitleContainer.Get()) {
    if (auto* rect = title->Get<engine::RectNode>()) engine::RebuildLayoutNow(*rect);
  }
}

void PopupRankingTournamentHandler::Setup() {
  const Model::TournamentPlayer* entry = GameUtils::GetTournamentPlayer();
  // A null entry is what marks a player who has not joined. A joined player with zero trophies
  // still gets the number and the icon.
  ui::kit::SetText(m_PlayerTrophies, entry != nullptr
                                         ? engine::FormatNumber(static_cast<std::int64_t>(entry->m_ELO), "N0") +
                                               " <sprite name=trophy_event_icon>"
                                         : GameUtils::GetTranslation("MISC/TID_NOT_JOINED"));
  ui::kit::SetText(m_TournamentName, TournamentName(GameUtils::GetCurrentTournament()));
  // Setup only turns the countdown on; with no tournament it leaves its visibility untouched.
  if (GameUtils::GetCurrentTournament() != nullptr) ui::kit::SetShown(m_TournamentTime, true);
}

engine::Task PopupRankingTournamentHandler::RequestRanking() {
  if (m_Board == nullptr) co_return;
  const engine::AsyncResult<RankingReply> task = m_Board->Request(AnnouncedTournamentRanking(m_ServerData));
  co_await AwaitLeaderboard(task, *this);
  const RankingReply* reply = task.Value();
  if (reply != nullptr && reply->IsSuccess()) {
    ui::kit::SetShown(m_ContainerWarning, false);
    if (!reply->payload) {
      // A success without a board: nothing to show, as for a board without a
      // list.
      ui::kit::SetText(m_LastUpdate, GameUtils::GetTranslation("INFO/TID_CANT_RETRIEVE_UPDATE"));
      ClearRanking();
    } else if (reply->payload->m_UpdatedTime != m_ShownUpdateTime) {
      SetUpRanking(reply->payload->m_UpdatedTime, reply->payload->m_Ranking);
    }
    co_return;
  }
  // A missing reply is reported as INTERNAL_ERROR, a failed one by its own code.
  ShowLeaderboardFailure(*this, reply != nullptr ? reply->code : BackendResponseCode::INTERNAL_ERROR);
}

void PopupRankingTournamentHandler::SetUpRanking(std::int64_t updatedTime,
                                                 const std::optional<LeaderboardEntries>& ranking) {
  m_ShownUpdateTime = updatedTime;
  // Cleared whether or not there is a list, so a board without one ends as an empty list under its
  // update time.
  ClearRanking();
  ui::kit::SetText(m_LastUpdate, LastUpdateText(updatedTime));
  if (ranking)
    AddLeaderboardRows(m_RankingContainer.Get(), m_RankingPrefab.Get(), *ranking, LeaderboardKind::TOURNAMENT);
}

void PopupRankingTournamentHandler::ClearRanking() { ClearRows(m_RankingContainer.Get()); }

void PopupRankingTournamentHandler::OpenInfoPopup() {
  // The pointer leads into this handler's own copy, and is null when no tournament was current at
  // the first start.
  fight::ShowPopupEventInfo(m_PopupsManager.Get(), m_Tournament ? &*m_Tournament : nullptr);
}

PopupRankingTournamentHandler* ShowPopupRankingTournament(ui::PopupsManager& popups) {
  return popups
      .ShowAs<PopupRankingTournamentHandler>(ui::PopupsManager::ShowForm::Plain, ui::PopupKind::RANKING_TOURNAMENT)
      .handler;
}

}  // namespace menus
