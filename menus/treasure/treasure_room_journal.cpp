#include "menus/treasure/treasure_room_journal.h"

#include <utility>

#include "engine/core/engine.h"

namespace menus {

namespace {

const char* ItemTypeName(Raid::ItemType type) {
  switch (type) {
    case Raid::ItemType::ASPECT:
      return "ASPECT";
    case Raid::ItemType::HARD_CURRENCY:
      return "HARD_CURRENCY";
    case Raid::ItemType::SOFT_CURRENCY:
      return "SOFT_CURRENCY";
    case Raid::ItemType::CHEST:
      return "CHEST";
    case Raid::ItemType::HERO_FRAGMENTS:
      return "HERO_FRAGMENTS";
    case Raid::ItemType::SKILL_COPY:
      return "SKILL_COPY";
    case Raid::ItemType::AVATAR:
      return "AVATAR";
    case Raid::ItemType::EMOTE:
      return "EMOTE";
    case Raid::ItemType::VANITY_ORBS:
      return "VANITY_ORBS";
    case Raid::ItemType::BATTLEPASS_PREMIUM:
      return "BATTLEPASS_PREMIUM";
    case Raid::ItemType::BATTLEPASS_UPGRADE:
      return "BATTLEPASS_UPGRADE";
    case Raid::ItemType::BATTLEPASS_VIP:
      return "BATTLEPASS_VIP";
    case Raid::ItemType::EXPERIENCE:
      return "EXPERIENCE";
    default:
      return "UNDEFINED";
  }
}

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
      break;
  }
  return "DAILY_REWARDS";
}

std::string LootItemsText(const std::vector<Raid::LootItem>& items) {
  std::string text;
  for (const Raid::LootItem& item : items) {
    if (!text.empty()) text += ",";
    text += ItemTypeName(item.m_ItemType);
    if (item.m_RewardDefId && !item.m_RewardDefId->empty()) text += ":" + *item.m_RewardDefId;
    text += "\u00d7" + std::to_string(item.m_Amount);
  }
  return text;
}

}  // namespace menus
