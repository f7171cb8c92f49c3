// `MenusLoading`: the menu shell's set-up after the menus scene loads (the
// sections, the header bar, the first section, the team on its pedestals),
// the after-load task (the queued hero unlocks, the menus tutorial or the
// queued popups, the journal's "loaded" line) and the refreshes of the
// header and the to-do badges it runs, which other screens run again when
// the player's data changes.
#pragma once

#include "engine/core/task.h"

namespace menus {

class MenusManager;
class SectionLoader;
class SectionNavigator;

class MenusLoading {
 public:
  MenusLoading(MenusManager& shell, SectionLoader& loader, SectionNavigator& navigator)
      : m_Shell(shell), m_Loader(loader), m_Navigator(navigator) {}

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
  double m_SetupStartSeconds = 0.0;
};

}  // namespace menus
