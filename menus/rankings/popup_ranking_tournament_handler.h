// `PopupRankingTournamentHandler`: the RANKING_TOURNAMENT popup: the
// current tournament's name, the player's tournament trophies (or that the
// player has not joined), and the tournament leaderboard from the run's
// shared request (`TournamentLeaderboard`), with the board's update time
// and the tournament's information popup. A tournament without a name
// shows none.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/rankings/leaderboard_request.h"
#include "menus/rankings/leaderboard_rows.h"
#include "menus/rankings/leaderboard_view.h"
#include "model/tournament/tournament.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace engine {
class Engine;
class Label;
class Object;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

// What the tournament's ranking uses of the rest of the game.
struct PopupRankingTournamentServices : ui::kit::Services<PopupRankingTournamentServices> {
  // The board's update time the server configuration announces.
  net::ServerDataManager* m_ServerData = nullptr;
  // The run's tournament board request.
  TournamentLeaderboard* m_Board = nullptr;
};

// The handles of `PopupRankingTournamentHandler` its layout binds, in one value the
// compiler copies.
struct PopupRankingTournamentRefs : ui::kit::Refs<PopupRankingTournamentRefs> {
  engine::Ref<engine::Label> m_PlayerTrophies;
  engine::Ref<engine::Object> m_TitleContainer;
  engine::Ref<engine::Label> m_TournamentName;
  // The countdown to the tournament's start, then to its end. It hides
  // itself without a tournament; the set-up shows it again for one.
  engine::Ref<engine::Object> m_TournamentTime;
};

class PopupRankingTournamentHandler : public ui::PopupHandler,
                                      public LeaderboardRefs,
                                      public PopupRankingTournamentRefs,
                                      public ui::PlainPopupSetup,
                                      public PopupRankingTournamentServices {
 public:
  explicit PopupRankingTournamentHandler(const PopupRankingTournamentServices& services = {});
  PopupRankingTournamentHandler(const PopupRankingTournamentHandler&) = default;

  // Taken when the popup is first shown.
  std::optional<Model::Tournament> m_Tournament;
  std::int64_t m_ShownUpdateTime = 0;

  void OnEnabled() override;
  void OnStart() override;

  // The player's trophies and the tournament's name; the popups manager's
  // show calls it too, so a room before this one shows the popup by its
  // kind.
  void Setup() override;
  // An absent list removes the rows.
  void SetUpRanking(std::int64_t updatedTime, const std::optional<LeaderboardEntries>& ranking);
  void ClearRanking();
  // The event information of the tournament taken at the first showing.
  void OpenInfoPopup();

 private:
  engine::Task FirstActivation();
  engine::Task RequestRanking();
};

// Shows RANKING_TOURNAMENT over `popups` and sets it up, as the tournament's
// play-mode slot does.
PopupRankingTournamentHandler* ShowPopupRankingTournament(ui::PopupsManager& popups);

}  // namespace menus
