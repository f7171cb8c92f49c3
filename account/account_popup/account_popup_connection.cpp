/*
 * Builds the account popup's panels and buttons, and links the persistent UI and the reward popup
 * to that popup. The component puts itself, not the popup's handler, into their slots and looks
 * the handler up through the popups manager at each forwarded call, so a slot can be filled before
 * the popup is loaded. Connect fills only what it finds at that moment, so it has to run again
 * once the reward popup is loaded.
 */
#include "account/account_popup/account_popup_connection.h"

#include <string>

#include "account/account_popup/popup_account_handler.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/layout_nodes.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popups_manager.h"

namespace account {

namespace {

// The target has to exist before its buttons, because the click is wired to it here. The call is
// given as plain text, which the compiler does not check. Each button is 300 by 90, and its
// caption label has the same size.
engine::Button& ButtonAt(engine::Object& parent, const std::string& name, const std::string& caption, engine::Vec2 at,
                         engine::Component& target, const std::string& call) {
  engine::Object& object = AddLayoutNode(parent, name, {300, 90}, at);
  object.Add<engine::Image>();
  engine::Button& button = object.Add<engine::Button>();
  button.OnClick().AddCall(target, call);
  AddLayoutLabel(object, "Caption", {300, 90}, {0, 0}).SetText(caption);
  return button;
}

// The panels share one place and start hidden; the handler's Setup turns on the one that fits the
// account.
engine::Object& Panel(engine::Object& root, const std::string& name) {
  engine::Object& panel = AddLayoutNode(root, name, {860, 360}, {0, -100});
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildAccountPopupLayout(engine::Object& root) {
  // Inactive while it is built: activation runs the handler's Setup, which writes through the
  // handles bound below and skips any that are still empty.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({900.0f, 700.0f});
  root.Add<engine::Image>();
  // Added ahead of the buttons, which take the handler as their click target.
  auto& h = root.Add<PopupAccountHandler>();
  h.m_PopupType = PopupKind::ACCOUNT;

  // The player's card, above the panels.
  h.m_ImagePlayerAvatar = &AddLayoutNode(root, "Avatar", {160, 160}, {-300, 220}).Add<engine::Image>();
  h.m_TextPlayerName = &AddLayoutLabel(root, "PlayerName", {500, 70}, {60, 250});
  h.m_TextPlayerLevel = &AddLayoutLabel(root, "PlayerLevel", {500, 60}, {60, 180});
  h.m_CloseButton = &ButtonAt(root, "Close", "X", {400, 310}, h, "Close");

  engine::Object& guest = Panel(root, "PanelLoggedGuest");
  h.m_PanelLoggedGuest = &guest;
  ButtonAt(guest, "Login", "LOGIN", {-180, 0}, h, "SetPanelLogin");
  ButtonAt(guest, "Register", "REGISTER", {180, 0}, h, "SetPanelRegister");

  engine::Object& tolk = Panel(root, "PanelLoggedTolk");
  h.m_PanelLoggedTolk = &tolk;
  ButtonAt(tolk, "Logout", "LOG OUT", {0, 80}, h, "Logout");
  // Hidden until Setup sees a Tolk account. As a child of the Tolk panel it is visible only while
  // that panel is.
  engine::Object& swap = AddLayoutNode(tolk, "SwapAccountSection", {800, 160}, {0, -100});
  swap.SetActive(false);
  h.m_SwapAccountSection = &swap;
  ButtonAt(swap, "SwapAccount", "SWAP ACCOUNT", {0, 0}, h, "SetPanelLogin");

  engine::Object& logLink = Panel(root, "PanelLogLink");
  h.m_PanelLogLink = &logLink;
  h.m_LoginButton = &ButtonAt(logLink, "LogInOrLink", "LOG IN", {180, -120}, h, "OnLinkButtonClicked");
  ButtonAt(logLink, "Back", "BACK", {-180, -120}, h, "SetPanelLoggedGuest");
  h.m_TextErrorLink = &AddLayoutLabel(logLink, "Message", {800, 120}, {0, 60});

  engine::Object& reg = Panel(root, "PanelRegister");
  h.m_PanelRegister = &reg;
  ButtonAt(reg, "CreateTolkAccount", "CREATE", {180, -120}, h, "OnRegisterButtonClicked");
  ButtonAt(reg, "Back", "BACK", {-180, -120}, h, "SetPanelLoggedGuest");
  h.m_TextErrorRegister = &AddLayoutLabel(reg, "Message", {800, 120}, {0, 60});
}

void RegisterAccountPopupLayout(engine::Engine& engine) {
  RegisterLaterPopupLayout(engine, PopupKind::ACCOUNT, BuildAccountPopupLayout);
}

void AccountPopupConnection::Connect(PopupsManager* popups, PersistentUIManager* persistentUi) {
  if (persistentUi != nullptr) persistentUi->m_AccountPopup.Fill(*this);
  // Null when there is no manager or the reward popup is not loaded yet; its slot is then left for
  // a later call.
  engine::Object* reward = popups != nullptr ? popups->GetPopupByType(PopupKind::TOLKID_REWARD) : nullptr;
  if (auto* handler = reward != nullptr ? reward->Get<PopupTolkIDRewardHandler>() : nullptr)
    handler->m_AccountPopup.Fill(*this);
}

void AccountPopupConnection::ConnectFound() {
  // The persistent UI layer lives on the persistent root beside this.
  Connect(PopupsManager::Find(GetEngine()), GetObject().Get<PersistentUIManager>());
}

AccountPopupConnection* AccountPopupConnection::Find(engine::Engine& engine) {
  return engine.FindFirst<AccountPopupConnection>();
}

// Looked up afresh at each call rather than kept, since the popup can be loaded later than this
// component. A null result turns the forwarded key or panel request into a no-op.
PopupAccountHandler* AccountPopupConnection::Popup() const {
  PopupsManager* popups = PopupsManager::Find(GetEngine());
  engine::Object* popup = popups != nullptr ? popups->GetPopupByType(PopupKind::ACCOUNT) : nullptr;
  return popup != nullptr ? popup->Get<PopupAccountHandler>() : nullptr;
}

void AccountPopupConnection::OnEnter() {
  if (PopupAccountHandler* popup = Popup()) popup->OnEnterClicked();
}

void AccountPopupConnection::OnEscape() {
  if (PopupAccountHandler* popup = Popup()) popup->OnEscClicked();
}

void AccountPopupConnection::SetPanelRegister() {
  if (PopupAccountHandler* popup = Popup()) popup->SetPanelRegister();
}

}  // namespace account
