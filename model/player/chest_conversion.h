// Rewards as the backend names them turned into the account's records: an
// item's type text into an item type, and a granted chest into an owned
// chest of the player's current league and division.
#pragma once

#include <optional>

#include "model/player/player_records.h"
#include "model/rewards/reward_models.h"
#include "sim/records/enums.h"

namespace Model {

// The item type the text names; nothing, with an error line, for a text
// that names none.
std::optional<Raid::ItemType> ItemTypeOf(const ItemResponse& item);

// The chest read by ELO, with its known items; items of an unknown type are
// left out.
PlayerChest ToPlayerChest(const ChestResponse& chest, Raid::League league, Raid::Division division);

}  // namespace Model
