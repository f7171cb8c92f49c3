/*
 * Turns a backend chest into an owned one, passing each item through ItemTypeOf so that one
 * unknown type costs that item and not the chest.
 */
#include "model/player/chest_conversion.h"

#include <string>

#include "core/log/game_log.h"
#include "model/json/enum_names.h"

namespace Model {

std::optional<Raid::ItemType> ItemTypeOf(const ItemResponse& item) {
  const std::string text = item.type.value_or("");
  std::optional<Raid::ItemType> type = Json::EnumFromName<Raid::ItemType>(text);
  if (!type) GameUtils::GameLog::LogError("Item type \"" + text + "\" not found.");
  return type;
}

PlayerChest ToPlayerChest(const ChestResponse& chest, Raid::League league, Raid::Division division) {
  PlayerChest owned;
  owned.m_ChestId = chest.id;
  owned.m_UseELO = true;
  owned.m_ELO = chest.elo;
  owned.m_League = league;
  owned.m_Division = division;
  if (chest.items) {
    // Emplaced before the loop, so a list whose items are all unknown becomes an empty list,
    // distinct from a chest that came without one.
    owned.m_Items.emplace();
    for (const ItemResponse& item : *chest.items) {
      if (const std::optional<Raid::ItemType> type = ItemTypeOf(item))
        owned.m_Items->emplace_back(item.id, item.amount, *type);
    }
  }
  return owned;
}

}  // namespace Model
