/*
 * Turns a built-in JSON table, parsed once on first use, into the item objects a chest claim
 * answers with. A row holds rarity, type, amount and reward id in that order, and the position
 * alone gives a value its meaning.
 */
#include "backend/chest_loot.h"

namespace local_backend {

namespace {

// Item kinds and rarities by their numbers: soft 3, hard 2, skill copy 7,
// chest 5; common 1, rare 3.
constexpr const char* kTable = R"({
  "chest_0001": [[1, 3, 120, null], [1, 7, 2, "skill_0012"]],
  "chest_0002": [[1, 3, 180, null], [1, 7, 3, "skill_0016"], [2, 7, 1, "skill_0086"]],
  "chest_0003": [[1, 3, 240, null], [2, 2, 5, null], [3, 7, 1, "skill_0011"]],
  "chest_0004": [[1, 3, 300, null], [1, 7, 4, "skill_0008"], [3, 7, 2, "skill_0011"]],
  "chest_0005": [[1, 3, 400, null], [2, 2, 10, null], [1, 7, 5, "skill_0012"], [3, 7, 2, "skill_0086"]],
  "chest_0029": [[1, 3, 150, null], [1, 7, 2, "skill_0008"]],
  "chest_0036": [[1, 3, 200, null], [1, 7, 2, "skill_0016"], [1, 5, 1, "chest_0001"]],
  "chest_0040": [[1, 3, 50, null], [1, 7, 2, "skill_0005"], [1, 7, 1, "skill_0008"]],
  "chest_0041": [[1, 3, 80, null], [1, 7, 2, "skill_0016"], [1, 7, 1, "skill_0012"]]
})";

}  // namespace

nlohmann::json FixtureChestLoot(const std::string& chestId) {
  static const nlohmann::json table = nlohmann::json::parse(kTable);
  const auto found = table.find(chestId);
  // nullptr becomes a JSON null, which the claim route tells apart from an empty item list.
  if (found == table.end()) return nullptr;
  nlohmann::json items = nlohmann::json::array();
  for (const nlohmann::json& row : *found) {
    // The first row of chest_0040 becomes rarity 1, type 3, amount 50 and a null reward id.
    items.push_back(
        {{"m_ItemRarity", row[0]}, {"m_ItemType", row[1]}, {"m_Amount", row[2]}, {"m_RewardDefId", row[3]}});
  }
  return items;
}

}  // namespace local_backend
