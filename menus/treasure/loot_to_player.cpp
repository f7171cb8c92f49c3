#include "menus/treasure/loot_to_player.h"

#include <algorithm>

#include "model/player/player_data.h"

namespace menus {

void AddLootItemToPlayer(const Raid::LootItem& item, Model::PlayerData& player, std::vector<std::string>& newSkillIds) {
  if (item.m_ItemType == Raid::ItemType::SKILL_COPY && item.m_RewardDefId) {
    const std::string& id = *item.m_RewardDefId;
    // Asked before the copy is added, so the second copy of a new skill in
    // the same loot is not listed again.
    if (!player.HasSkill(id) && std::find(newSkillIds.begin(), newSkillIds.end(), id) == newSkillIds.end()) {
      newSkillIds.push_back(id);
    }
  }
  player.AddItem(item.m_ItemType, item.m_Amount, item.m_RewardDefId, player.m_MaxELO);
}

}  // namespace menus
