// What the player's account asks of the menus, for the engine's life: it
// reaches the loaded shell and its screens, and does nothing while the
// menus are not loaded (but for the new-chest mark, which the persistent UI
// keeps).
#pragma once

#include "menus/battle_pass/battle_pass_links.h"
#include "net/session/menus_receiver.h"

namespace engine {
class Engine;
}

namespace menus {

class MenusPlayerReceiver : public net::MenusReceiver {
 public:
  explicit MenusPlayerReceiver(engine::Engine& engine) : engine_(engine) {}

  // The battle pass screens' reach, handed in by the registration.
  BattlePassReach m_BattlePass;

  void UpdateCurrencies() override;
  void RefreshToDo(ToDoSection section) override;
  void UpdateToDoFlags() override;
  void RefreshMenuButtons() override;
  void RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDoFlags) override;
  // The collection's emote list is built again.
  void SetupEmotesCollection() override;
  // Closes the upgrade popup and refreshes the battle pass track.
  void OnBattlePassTierBought() override;
  // Sets the persistent UI's new-chest mark (the chest badge's flag),
  // whether the menus are loaded or not.
  void MarkNewChestReceived() override;

 private:
  engine::Engine& engine_;
};

}  // namespace menus
