// `ChestCollection`: the chests the treasure room shows when the player
// browses what he owns: one `ChestInfo` per chest kind, in carousel order,
// each holding its chests grouped by league and division (`EloCategory`).
// The chest opened first of a group is the one nearest the end of the
// player's chest list; tutorial kinds stand first, and before the first
// tutorial is completed no other kind is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/player/player_records.h"
#include "sim/records/enums.h"

class ChestDef;

namespace Model {
class PlayerData;
}

namespace menus {

// The league and division a chest is grouped under: by its ELO when it
// uses one, else its own.
struct EloCategory {
  Raid::League m_League = Raid::League::BRONZE;
  Raid::Division m_Division = Raid::Division::NONE;
  std::vector<Model::PlayerChest> m_Chests;
};

struct ChestInfo {
  explicit ChestInfo(const ChestDef& chest) : m_ChestDef(&chest) {}

  const ChestDef* m_ChestDef;
  std::vector<EloCategory> m_EloCategories;

  int GetChestCount() const;
};

// The league and division of `chest` (its ELO's through the ranking table
// when it uses one).
void GetChestLeagueAndDivision(const Model::PlayerChest& chest, Raid::League& league, Raid::Division& division);
// A category of the chest's league and division holding only that chest.
EloCategory MakeEloCategory(const Model::PlayerChest& chest);

class ChestCollection {
 public:
  std::vector<ChestInfo> m_ChestInfos;

  // Walks the player's chests from the last to the first. A chest of an
  // unknown kind is left out with an error line.
  void Build(const Model::PlayerData& player);
  // The first kind of that chest id; null when none.
  ChestInfo* FindChestInfo(const std::string& chestId);
  int GetAmountOfChests() const;
  // The first chest of the category at (`kind`, `category`); null outside
  // the collection.
  const Model::PlayerChest* Peek(int kind, int category) const;
  // Takes that chest out; a category left empty goes, and so does a kind
  // left without a category. None outside the collection.
  std::optional<Model::PlayerChest> Dequeue(int kind, int category);
};

}  // namespace menus
