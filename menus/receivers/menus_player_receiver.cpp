/*
 * Passes changes of the player's account on to the menus, and drops a change when the screen it is
 * for is not there. Calls for the shell, its header and the badges go through Loaded(), which
 * looks the shell up again on every call, so no pointer to it is kept between calls. The new-chest
 * mark, the emotes and the battle pass take their own ways.
 */
#include "menus/receivers/menus_player_receiver.h"

#include "menus/collection/collection_handler.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/badges/todo_handler.h"
#include "menus/battle_pass/battle_pass_links.h"
#include "menus/frame/menus_manager.h"
#include "menus/header/main_menu_header_manager.h"
#include "ui/popups/persistent_ui_manager.h"

namespace menus {

MenusManager* MenusPlayerReceiver::Loaded() const {
  MenusManager* shell = ui::kit::Seated(services_.m_Shell);
  return shell != nullptr && shell->m_IsLoaded ? shell : nullptr;
}

void MenusPlayerReceiver::UpdateCurrencies() {
  if (MenusManager* shell = Loaded()) shell->UpdateCurrencies();
}

void MenusPlayerReceiver::RefreshToDo(ToDoSection section) {
  if (Loaded() == nullptr) return;
  // TREASURE_ROOM keeps its kind; any other section refreshes the quests.
  ToDoHandler::Refresh(section == ToDoSection::TREASURE_ROOM ? ToDoType::TREASURE_ROOM : ToDoType::QUEST);
}

void MenusPlayerReceiver::UpdateToDoFlags() {
  if (MenusManager* shell = Loaded()) shell->UpdateToDoFlags();
}

void MenusPlayerReceiver::RefreshMenuButtons() {
  MenusManager* shell = Loaded();
  if (MainMenuHeaderManager* header = shell != nullptr ? shell->m_HeaderManager.Get() : nullptr) {
    header->RefreshMenuButtons();
  }
}

void MenusPlayerReceiver::RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDoFlags) {
  if (MenusManager* shell = Loaded()) shell->RefreshUserdata(name, profile, currencies, treasureRoom, toDoFlags);
}

void MenusPlayerReceiver::OnBattlePassTierBought() { menus::OnBattlePassTierBought(m_BattlePass); }

void MenusPlayerReceiver::MarkNewChestReceived() {
  if (ui::PersistentUIManager* persistent = ui::kit::Seated(services_.m_PersistentUi)) {
    persistent->m_NewChestRecieved = true;
  }
}

void MenusPlayerReceiver::SetupEmotesCollection() {
  // Not Loaded(): a shell whose set-up is still running counts too, provided CollectionOf finds a
  // collection in it.
  const MenusManager* shell = ui::kit::Seated(services_.m_Shell);
  if (CollectionHandler* collection = shell != nullptr ? CollectionOf(*shell) : nullptr) {
    collection->SetupEmotesCollection();
  }
}

}  // namespace menus
