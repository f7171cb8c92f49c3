// `SectionOpeners`: what the menu shell's openers do before and after the
// switch to their section: the header buttons they select, the pictures
// they load first, the store's refusals and tabs, the progression road's
// new-arena announcement, the battle pass screen over its section, the
// battle-to-master ranking's view, the release of the battle pass and the
// chest room.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "menus/links/sections.h"
#include "ui/kit/services.h"

class MemoryManager;

namespace shell {
class GameSceneManager;
}  // namespace shell

namespace ui {
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusManager;
class SectionNavigator;
enum class PlayMode : int;

// What the openers use besides their shell.
struct SectionOpenersServices {
  // The overlays the store closes, the new-arena announcement, the battle
  // pass screen.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The pictures the raid entry, the road and the battle pass load first.
  ui::kit::Source<MemoryManager> m_Memory;
  // The camera background behind the battle-to-master ranking.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
  // The chest room's scene.
  ui::kit::Source<shell::GameSceneManager> m_Scenes;
};

class SectionOpeners {
 public:
  static constexpr int kBattleToMasterCameraPriority = 20;

  SectionOpeners(MenusManager& shell, SectionNavigator& navigator, const SectionOpenersServices& services)
      : m_Shell(shell), m_Navigator(navigator), m_Services(services) {}

  void SetHomeSection(bool firstEntry);
  void SetCollectionSection();
  void SetStoreSection(ShopTab tab);
  // The store on `tab` once the overlays closed; nothing while the menus
  // tutorial runs.
  void OpenStoreTab(ShopTab tab);
  engine::Task SetEventsSection();
  void SetGuildSection();
  engine::Task SetRaidEntrySection();
  void SetCharacterSelectionSection(PlayMode mode);
  engine::Task SetProfileSectionTask();
  void SetProgressionSection();
  void SetBattlepassSection();
  void SetBattleToMasterSection(const std::string& skinId);
  void LeaveBattleToMasterSection();
  void LeaveBattlePassSection();
  void SetChestSection();

 private:
  engine::Task StoreTabTask(ShopTab tab);
  engine::Task ProgressionSectionTask();
  engine::Task BattlepassSectionTask();

  MenusManager& m_Shell;
  SectionNavigator& m_Navigator;
  // The shell's, filled as it is created.
  const SectionOpenersServices& m_Services;
};

}  // namespace menus
