// A signed-in player whose match unlocked perks: the team's record now and
// the record kept before the match, in which some of the perks that are
// unlocked now were still locked.
#pragma once

namespace Model {
class PlayerData;
}

namespace fight_testing {

// Makes the team two heroes, each owning its first variant at level 2
// (where the variant's level perk unlocks), and keeps as the record from
// before the match the current one with its first `count` unlocked perks
// still locked. Returns how many it locked.
int UnlockTeamPerksDuringTheMatch(Model::PlayerData& player, int count);

}  // namespace fight_testing
