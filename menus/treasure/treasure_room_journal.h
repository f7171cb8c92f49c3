// The treasure room's lines on the journal channel "menus.treasure"
// ("visit mode=NORMAL chests=3", "open chest=chest_0001", "page 1/2",
// "loot chest=chest_0040 items=SOFT_CURRENCY×50,SKILL_COPY:skill_0005×2" …).
#pragma once

#include <string>
#include <vector>

#include "engine/core/journal.h"
#include "shell/scenes/treasure_room_mode.h"
#include "sim/records/loot.h"

namespace engine {
class Engine;
}

namespace menus {

inline constexpr const char* kTreasureChannel = "menus.treasure";

void TreasureJournal(engine::Engine& engine, const std::string& line, std::vector<engine::JournalField> fields = {});

// "NORMAL", "SHOP" …
const char* TreasureRoomModeName(shell::TreasureRoomMode mode);
// The items in the order given: "TYPE:ID×N" each (without an id
// "TYPE×N"), comma-separated.
std::string LootItemsText(const std::vector<Raid::LootItem>& items);

}  // namespace menus
