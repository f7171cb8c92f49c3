// `AccountPopupConnection`: plugs the account popup into the popups layer:
// its layout for the ACCOUNT kind, and the persistent UI layer's enter and
// back keys and the Tolk-id reward popup's register panel, forwarded to the
// loaded account popup. It sits on the persistent root; the connection is
// made at once when the managers are there, else when the root starts, and
// again when the account popup first shows (the reward popup is loaded by
// then).
#pragma once

#include "engine/core/component.h"
#include "ui/popups/popup_slots.h"

class PopupsManager;
class PersistentUIManager;

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace account {

class PopupAccountHandler;

// The popup's layout (also used by tests).
void BuildAccountPopupLayout(engine::Object& root);
// Gives the popups layer the layout; it replaces the bare one when the
// popup layouts are registered already.
void RegisterAccountPopupLayout(engine::Engine& engine);

class AccountPopupConnection : public engine::Component, public AccountPopupSlot {
 public:
  // Fills the persistent UI's account slot and the loaded reward popup's;
  // either manager may be absent.
  void Connect(PopupsManager* popups, PersistentUIManager* persistentUi);
  void ConnectFound();
  // The connection of the engine's persistent root, null when none.
  static AccountPopupConnection* Find(engine::Engine& engine);

  // Forwarded to the loaded account popup; nothing while none is loaded.
  void OnEnter() override;
  void OnEscape() override;
  void SetPanelRegister() override;

  void OnStart() override { ConnectFound(); }

 private:
  PopupAccountHandler* Popup() const;
};

}  // namespace account
