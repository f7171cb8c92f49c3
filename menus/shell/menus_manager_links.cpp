// What the menus shell hands the play modes, the home and the progression
// road through `menus::MenusShellLinks`: the screens it holds.
#include "menus/shell/menus_manager.h"

#include "menus/header/main_menu_header_manager.h"
#include "menus/home/home_handler.h"
#include "menus/tutorials/tutorial_menus_manager.h"

namespace menus {

MainMenuHeaderManager* MenusManager::HeaderBar() const { return m_HeaderManager.Get(); }

HomeHandler* MenusManager::HomeScreen() const { return m_HomeManager.Get(); }

TutorialMenusManager* MenusManager::MenusTutorial() const { return m_TutorialManager.Get(); }

}  // namespace menus
