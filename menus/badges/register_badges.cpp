/*
 * Collects the addresses of the menus shell slot, the badge registry and the shop counts of one
 * engine; the result owns none of them.
 */
#include "menus/badges/register_badges.h"

#include "engine/core/engine.h"
#include "menus/badges/shop_to_do.h"
#include "menus/badges/todo_registry.h"
#include "menus/links/menus_shell_links.h"

namespace menus {

ToDoServices BadgeServices(engine::Engine& engine) {
  ToDoServices services;
  services.m_Shell = &MenusShellSlot(engine);
  services.m_Registry = &ToDoRegistryOf(engine);
  services.m_Shop = &engine.Facility<ShopToDo>();
  return services;
}

}  // namespace menus
