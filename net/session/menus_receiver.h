// `MenusReceiver`: where the session's player services pass on what the
// player's account asks of the menus (currencies, badges, menu buttons,
// user data, the emotes collection, a bought battle pass tier, a new
// chest's mark). The menus layer fills the slot for the engine's life; its
// receiver does nothing while no menus are loaded, as does an empty slot.
#pragma once

#include "core/slots/slot.h"
#include "model/player/player_services.h"

namespace engine {
class Engine;
}

namespace net {

class MenusReceiver {
 public:
  using ToDoSection = Model::PlayerServices::ToDoSection;
  virtual ~MenusReceiver() = default;

  virtual void UpdateCurrencies() = 0;
  virtual void RefreshToDo(ToDoSection section) = 0;
  virtual void UpdateToDoFlags() = 0;
  virtual void RefreshMenuButtons() = 0;
  virtual void RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDoFlags) = 0;
  virtual void SetupEmotesCollection() = 0;
  virtual void OnBattlePassTierBought() = 0;
  virtual void MarkNewChestReceived() = 0;
};

Slot<MenusReceiver>& MenusReceiverSlot(engine::Engine& engine);

}  // namespace net
