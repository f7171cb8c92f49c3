// `MenusLoading`: the menu shell's set-up after the menus scene loads (the
// sections, the header bar, the first section, the team on its pedestals),
// the after-load task (the queued hero unlocks, the menus tutorial or the
// queued popups, the journal's "loaded" line) and the refreshes of the
// header and the to-do badges it runs, which other screens run again when
// the player's data changes.
#pragma once

#include "engine/core/task.h"
#include "ui/kit/services.h"

class MemoryManager;

namespace shell {
class GameSceneManager;
}  // namespace shell

namespace ui {
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusManager;
class SectionLoader;
class SectionNavigator;

// What the set-up uses besides its shell and its parts.
struct MenusLoadingServices {
  // The queued popups shown once the menus are in.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The menus' pictures, loaded before the first section.
  ui::kit::Source<MemoryManager> m_Memory;
  // The scene the after-load task waits for.
  ui::kit::Source<shell::GameSceneManager> m_Scenes;
};

class MenusLoading {
 public:
  MenusLoading(MenusManager& shell, SectionLoader& loader, SectionNavigator& navigator,
               const MenusLoadingServices& services)
      : m_Shell(shell), m_Loader(loader), m_Navigator(navigator), m_Services(services) {}

  engine::Task Setup();

  void RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDo);
  void UpdateCurrencies();
  void UpdateToDoFlags();
  void UpdateNumberAvatarsToClaim();

 private:
  engine::Task LoadHeader();
  engine::Task AfterMenusLoadedTask();
  // The queued hero unlocks' cutscenes, the header hidden meanwhile.
  engine::Task PlayQueuedHeroUnlocks();

  MenusManager& m_Shell;
  SectionLoader& m_Loader;
  SectionNavigator& m_Navigator;
  // The shell's, filled as it is created.
  const MenusLoadingServices& m_Services;
  double m_SetupStartSeconds = 0.0;
};

}  // namespace menus
