// `AccountPopups`: plugs the account screens' popups into the popups layer:
// the set-ups of the text-input and change-nickname popups behind the popups
// manager's show operations, the text-input popup's confirm behind the
// persistent UI layer's submit key, and the layouts of both kinds. It sits
// on the persistent root; the connection is made at once when the managers
// are there, else when the root starts.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "ui/popups/popup_slots.h"

class PopupsManager;
class PersistentUIManager;

namespace engine {
class Object;
}

namespace account {

// The layouts of the two kinds (also used by tests).
void BuildInputAskerLayout(engine::Object& root);
void BuildChangeNicknameLayout(engine::Object& root);

class AccountPopups : public engine::Component, public InputAskerSlot {
 public:
  // Fills the popups manager's set-ups and the persistent UI's input-asker
  // slot with this component; either may be absent.
  void Connect(PopupsManager* popups, PersistentUIManager* persistentUi);
  // Connects to the engine's popups manager and its persistent UI layer.
  void ConnectFound();

  // The text-input popup's confirm, when it is loaded.
  void ClickConfirm() override;

  void OnStart() override { ConnectFound(); }
};

// Gives the popups layer the layouts of the account popups' kinds, before
// the popup layouts are registered.
void RegisterAccountPopupLayouts();

}  // namespace account
