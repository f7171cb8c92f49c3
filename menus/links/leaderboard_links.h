// `LeaderboardLinks`: what the menus frame asks of the battle-to-master
// section's leaderboard: its first-place skin shown in the menus' 3D hero
// container, and given back when the section is left. The shell holds the
// leaderboard behind it, so the frame reaches it without naming its class.
// Answered by `BattleToMasterSectionHandler`, in `MenusManager::m_BattleToMasterManager`.
#pragma once

#include <string>

namespace menus {

class LeaderboardLinks {
 public:
  virtual ~LeaderboardLinks() = default;

  // The first-place skin `variantId` (nothing for "" or an unknown id).
  virtual void SetupSkin(const std::string& variantId) = 0;
  // The skins under the container go.
  virtual void UnloadSkin() = 0;

 protected:
  LeaderboardLinks() = default;
  LeaderboardLinks(const LeaderboardLinks&) = default;
  LeaderboardLinks& operator=(const LeaderboardLinks&) = default;
};

}  // namespace menus
