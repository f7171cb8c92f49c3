// `ToDoType`: what a to-do badge signals; one badge per kind is refreshed by
// kind (the values match the notification reactions' kinds).
#pragma once

#include <cstdint>

namespace menus {

enum class ToDoType : std::int32_t {
  NONE = 0,
  PROGRESSION = 1,
  TREASURE_ROOM = 2,
  WALLET = 3,
  SHOP = 4,
  COLLECTION = 5,
  BATTLEPASS = 6,
  OPTIONS_MENU = 7,
  QUEST = 8,
  JOURNEY_QUESTS = 9,
  TASK_QUESTS = 10,
  TOURNAMENT = 11,
  SHOP_FREE_OFFER = 12,
  GUILD = 13,
  SHOP_MARKETPLACE = 14,
};

}  // namespace menus
