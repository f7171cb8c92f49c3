/*
 * Turns the session's plain integer kinds into badge kinds, ignoring numbers outside the enum's 0
 * to 14.
 */
#include "menus/badges/todo_badges_link.h"

#include "menus/badges/todo_handler.h"

namespace menus {

void ToDoBadgesLink::Refresh(int kind) {
  if (kind < 0 || kind > static_cast<int>(ToDoType::SHOP_MARKETPLACE)) return;
  ToDoHandler::Refresh(static_cast<ToDoType>(kind));
}

}  // namespace menus
