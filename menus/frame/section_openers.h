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

namespace menus {

class MenusManager;
class SectionNavigator;
enum class PlayMode : int;

class SectionOpeners {
 public:
  static constexpr int kBattleToMasterCameraPriority = 20;

  SectionOpeners(MenusManager& shell, SectionNavigator& navigator) : m_Shell(shell), m_Navigator(navigator) {}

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
};

}  // namespace menus
