#include "account/account_popup/account_popup_layout.h"

#include <string>

#include "account/account_popup/popup_account_handler.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/layout_nodes.h"
#include "ui/popups/popup_layouts.h"

namespace account {

namespace {

engine::Button& ButtonAt(engine::Object& parent, const std::string& name, const std::string& captionId, engine::Vec2 at,
                         engine::Component& target, const std::string& call) {
  engine::Object& object = AddLayoutNode(parent, name, {300, 90}, at);
  object.Add<engine::Image>();
  engine::Button& button = object.Add<engine::Button>();
  ui::kit::OnClick(button, target, call);
  AddPopupCaption(object, captionId, {300, 90});
  return button;
}

engine::Object& Panel(engine::Object& root, const std::string& name) {
  engine::Object& panel = AddLayoutNode(root, name, {860, 360}, {0, -100});
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildAccountPopupLayout(engine::Object& root) {
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({900.0f, 700.0f});
  root.Add<engine::Image>();
  auto& h = root.Add<PopupAccountHandler>();
  h.m_PopupType = PopupKind::ACCOUNT;

  // The player's card, above the panels.
  h.m_ImagePlayerAvatar = &AddLayoutNode(root, "Avatar", {160, 160}, {-300, 220}).Add<engine::Image>();
  h.m_TextPlayerName = &AddLayoutLabel(root, "PlayerName", {500, 70}, {60, 250});
  h.m_TextPlayerLevel = &AddLayoutLabel(root, "PlayerLevel", {500, 60}, {60, 180});
  h.m_CloseButton = &ButtonAt(root, "Close", "ACCOUNT/TID_BUTTON_CLOSE", {400, 310}, h, "Close");

  engine::Object& guest = Panel(root, "PanelLoggedGuest");
  h.m_PanelLoggedGuest = &guest;
  ButtonAt(guest, "Login", "ACCOUNT/TID_BUTTON_LOGIN", {-180, 0}, h, "SetPanelLogin");
  ButtonAt(guest, "Register", "ACCOUNT/TID_BUTTON_REGISTER", {180, 0}, h, "SetPanelRegister");

  engine::Object& tolk = Panel(root, "PanelLoggedTolk");
  h.m_PanelLoggedTolk = &tolk;
  ButtonAt(tolk, "Logout", "ACCOUNT/TID_BUTTON_LOG_OUT", {0, 80}, h, "Logout");
  engine::Object& swap = AddLayoutNode(tolk, "SwapAccountSection", {800, 160}, {0, -100});
  swap.SetActive(false);
  h.m_SwapAccountSection = &swap;
  ButtonAt(swap, "SwapAccount", "ACCOUNT/TID_BUTTON_SWAP_ACCOUNT", {0, 0}, h, "SetPanelLogin");

  engine::Object& logLink = Panel(root, "PanelLogLink");
  h.m_PanelLogLink = &logLink;
  h.m_LoginButton =
      &ButtonAt(logLink, "LogInOrLink", "ACCOUNT/TID_BUTTON_LOG_IN", {180, -120}, h, "OnLinkButtonClicked");
  ButtonAt(logLink, "Back", "ACCOUNT/TID_BUTTON_BACK", {-180, -120}, h, "SetPanelLoggedGuest");
  h.m_TextErrorLink = &AddLayoutLabel(logLink, "Message", {800, 120}, {0, 60});

  engine::Object& reg = Panel(root, "PanelRegister");
  h.m_PanelRegister = &reg;
  ButtonAt(reg, "CreateTolkAccount", "ACCOUNT/TID_BUTTON_CREATE", {180, -120}, h, "OnRegisterButtonClicked");
  ButtonAt(reg, "Back", "ACCOUNT/TID_BUTTON_BACK", {-180, -120}, h, "SetPanelLoggedGuest");
  h.m_TextErrorRegister = &AddLayoutLabel(reg, "Message", {800, 120}, {0, 60});
}

}  // namespace account
