/*
 * Collects what the header bar, its options menu and its profile panel need from the root object
 * and its engine. The three share one popups manager and one shell slot.
 */
#include "menus/header/register_header.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/badges/register_badges.h"
#include "menus/links/menus_shell_links.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

MainMenuHeaderServices MenusHeaderServices(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  MainMenuHeaderServices services;
  services.m_Popups = object.Get<ui::PopupsManager>();
  services.m_Shell = &MenusShellSlot(root.GetEngine());
  // A reference, so the lines below fill the options inside the value being returned.
  MenusOptionsServices& options = services.m_Options;
  options.m_Popups = services.m_Popups;
  options.m_Shell = services.m_Shell;
  options.m_PersistentUi = object.Get<ui::PersistentUIManager>();
  // Captures the root by reference, so the root must outlive every copy of these services.
  options.m_Quit = [&root] { root.QuitApplication(); };
  services.m_Profile.m_Popups = services.m_Popups;
  services.m_Profile.m_Shell = services.m_Shell;
  services.m_Badges = BadgeServices(root.GetEngine());
  return services;
}

}  // namespace menus
