// What a claimed chest's loot does to the player's data: every item is
// added (currencies, fragments, skill copies, skins, chests of the player's
// best ELO …), and the skills the player gets for the first time are
// listed for the reveal to mark as new.
#pragma once

#include <string>
#include <vector>

#include "sim/records/loot.h"

namespace Model {
class PlayerData;
}

namespace menus {

// Adds `item` to `player`; a skill copy of a skill the player does not own
// yet is listed in `newSkillIds` first (once, however many copies come).
void AddLootItemToPlayer(const Raid::LootItem& item, Model::PlayerData& player, std::vector<std::string>& newSkillIds);

}  // namespace menus
