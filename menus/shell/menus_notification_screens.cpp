#include "menus/shell/menus_notification_screens.h"

#include "menus/shell/menus_manager.h"

namespace menus {

bool MenusNotificationScreens::IsMenusSceneLoaded() const {
  const MenusManager* shell = MenusManager::Instance(engine_);
  return shell != nullptr && shell->m_IsLoaded;
}

bool MenusNotificationScreens::IsHeroDetailsOpen() const {
  const MenusManager* shell = MenusManager::Instance(engine_);
  return IsMenusSceneLoaded() && shell->m_CurrentSection == SECTIONS::CHARACTER_DETAILS;
}

}  // namespace menus
