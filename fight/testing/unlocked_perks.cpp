/*
 * Rebuilds a player's team, owned heroes and earlier perk record, so that up to `count` perks read
 * as locked before the match and unlocked now.
 */
#include "fight/testing/unlocked_perks.h"

#include <string>
#include <vector>

#include "model/player/hero_id.h"
#include "model/player/player_data.h"

namespace fight_testing {

int UnlockTeamPerksDuringTheMatch(Model::PlayerData& player, int count) {
  const std::vector<std::string> heroes{"hero_0001", "hero_0002"};
  player.m_HeroTeam = heroes;
  player.m_Heroes.clear();
  for (const std::string& hero : heroes) {
    const std::string variant = hero + "_variant_01";
    Raid::SkinInstanceData owned(variant, 2);
    owned.m_Id = variant + "_owned";
    player.m_Heroes.push_back(owned);
    player.m_HeroData[hero].m_Selected = Model::HeroId(variant, owned.m_Id, false);
  }
  // Taken once team and heroes are set up, because the loop below relocks entries of this record
  // only.
  player.m_PreviousPerks = player.GetTeamPerkUnlocks();
  int locked = 0;
  for (auto& [variant, info] : player.m_PreviousPerks) {
    // With fewer unlocked perks than `count`, the loop runs out and the smaller number is
    // returned.
    if (locked == count) break;
    if (!info.m_IsUnlocked) continue;
    info.m_IsUnlocked = false;
    ++locked;
  }
  return locked;
}

}  // namespace fight_testing
