// The fixed loot the local backend gives for each chest of the sample
// content when nothing else is scripted: the backend rolls nothing, so a
// run opens the same items every time. The first tutorial's chest,
// chest_0040, holds "skill_0005" second, the card the chest-room tutorial
// shows.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace local_backend {

// The loot's items of `chestId` ({"m_ItemRarity", "m_ItemType",
// "m_Amount", "m_RewardDefId"} each); null for a chest the table lacks.
nlohmann::json FixtureChestLoot(const std::string& chestId);

}  // namespace local_backend
