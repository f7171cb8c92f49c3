// What the player's account asks of the menus, for the engine's life: it
// reaches the loaded shell and its screens, and does nothing while the
// menus are not loaded (but for the new-chest mark, which the persistent UI
// keeps).
#pragma once

#include "menus/battle_pass/battle_pass_links.h"
#include "net/session/menus_receiver.h"
#include "ui/kit/services.h"

namespace engine {
class Engine;
}

namespace ui {
class PersistentUIManager;
}

namespace menus {

class MenusManager;

// What the receiver reaches, handed in by the layer's registration; before
// that it reaches nothing.
struct MenusPlayerReceiverServices {
  // The menus shell while the menus scene holds one (loaded or not).
  ui::kit::Source<MenusManager> m_Shell;
  // The persistent UI, which keeps the new-chest mark.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
};

class MenusPlayerReceiver : public net::MenusReceiver {
 public:
  explicit MenusPlayerReceiver(engine::Engine& engine) : engine_(engine) {}

  // The battle pass screens' reach, handed in by the registration.
  BattlePassReach m_BattlePass;

  void Hand(const MenusPlayerReceiverServices& services) { services_ = services; }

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
  // The shell once its set-up after the load is done; null before.
  MenusManager* Loaded() const;

  engine::Engine& engine_;
  MenusPlayerReceiverServices services_;
};

}  // namespace menus
