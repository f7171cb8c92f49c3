// The rankings' registration: the rankings popup with its PvP and PvE tabs,
// its information popup, the tournament leaderboard and the battle-to-master
// section.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterRankings(shell::PersistentManagers& root);

}  // namespace menus
