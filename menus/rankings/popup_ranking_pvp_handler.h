// `PopupRankingPvPHandler`: the PvP tab of the rankings popup: the signed-in
// player's league, division, cup and trophies above the PvP leaderboard,
// with the time of the board's last update. The board comes from the run's
// shared request (`PvpLeaderboard`); its rows are rebuilt only when the
// board's update time changes.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/rankings/leaderboard_request.h"
#include "menus/rankings/leaderboard_rows.h"
#include "menus/rankings/leaderboard_view.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

// What the PvP ranking uses of the rest of the game.
struct PopupRankingPvPServices : ui::kit::Services<PopupRankingPvPServices> {
  // The ranking information popup.
  ui::PopupsManager* m_Popups = nullptr;
  // The board's update time the server configuration announces.
  net::ServerDataManager* m_ServerData = nullptr;
  // The run's PvP board request, shared with the leaderboard section.
  PvpLeaderboard* m_Board = nullptr;
};

// The handles of `PopupRankingPvPHandler` its layout binds, in one value the
// compiler copies.
struct PopupRankingPvPRefs : ui::kit::Refs<PopupRankingPvPRefs> {
  engine::Ref<engine::Label> m_PlayerTrophies;
  engine::Ref<engine::Label> m_PlayerLeague;
  engine::Ref<engine::Image> m_Cup;
  engine::Ref<engine::Image> m_Division;
};

class PopupRankingPvPHandler : public engine::Component,
                               public LeaderboardRefs,
                               public PopupRankingPvPRefs,
                               public PopupRankingPvPServices {
 public:
  explicit PopupRankingPvPHandler(const PopupRankingPvPServices& services = {});
  PopupRankingPvPHandler(const PopupRankingPvPHandler&) = default;

  std::int64_t m_ShownUpdateTime = 0;

  void OnEnabled() override;
  void OnStart() override;

  // The player summary.
  void SetUp();
  // An absent list keeps the rows and says the board could not be read.
  void SetUpRanking(std::int64_t updatedTime, const std::optional<LeaderboardEntries>& ranking);
  void ClearRanking();
  // The information popup as it was last left.
  void OpenInfoPopup();
  void ShowLastUpdate(bool visible);

 private:
  engine::Task RequestRanking();
};

}  // namespace menus
