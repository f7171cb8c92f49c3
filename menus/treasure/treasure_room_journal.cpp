/*
 * Turns the room's modes and loot into short text and writes lines to the journal under the
 * treasure channel.
 */
#include "menus/treasure/treasure_room_journal.h"

#include <utility>

#include "engine/core/engine.h"
#include "model/json/enum_names.h"

namespace menus {

namespace {

// An item type without a registered name is written as UNDEFINED, so a line can be made for any
// item.
std::string_view ItemTypeName(Raid::ItemType type) { return Model::Json::EnumName(type).value_or("UNDEFINED"); }

}  // namespace

void TreasureJournal(engine::Engine& engine, const std::string& line, std::vector<engine::JournalField> fields) {
  engine.GetJournal().Info(kTreasureChannel, line, std::move(fields));
}

const char* TreasureRoomModeName(shell::TreasureRoomMode mode) {
  switch (mode) {
    case shell::TreasureRoomMode::NORMAL:
      return "NORMAL";
    case shell::TreasureRoomMode::SHOP:
      return "SHOP";
    case shell::TreasureRoomMode::PROGRESSION:
      return "PROGRESSION";
    case shell::TreasureRoomMode::TUTORIAL:
      return "TUTORIAL";
    case shell::TreasureRoomMode::BATTLEPASS:
      return "BATTLEPASS";
    case shell::TreasureRoomMode::DAILY_REWARDS:
      // This case leaves the switch for the final return, which also answers for a number cast to
      // the enum that matches no case.
      break;
  }
  return "DAILY_REWARDS";
}

std::string LootItemsText(const std::vector<Raid::LootItem>& items) {
  std::string text;
  for (const Raid::LootItem& item : items) {
    if (!text.empty()) text += ",";
    text += ItemTypeName(item.m_ItemType);
    // The id is optional and may be empty; both cases drop the colon. SKILL_COPY with skill_0005
    // and amount 2 gives "SKILL_COPY:skill_0005×2", while SOFT_CURRENCY without an id and amount
    // 50 gives "SOFT_CURRENCY×50".
    if (item.m_RewardDefId && !item.m_RewardDefId->empty()) text += ":" + *item.m_RewardDefId;
    text += "\u00d7" + std::to_string(item.m_Amount);
  }
  return text;
}

}  // namespace menus
