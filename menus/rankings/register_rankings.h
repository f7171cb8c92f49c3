// The rankings' registration: the rankings popup with its PvP and PvE tabs,
// its information popup and the tournament leaderboard, then the daily
// rewards popup.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterRankings(shell::PersistentManagers& root);

}  // namespace menus
