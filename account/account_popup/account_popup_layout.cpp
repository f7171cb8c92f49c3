/*
 * Builds the account popup under one root: the player's card, then four panels in the same place,
 * tied to the handler by bound handles and named calls. The handler is added first because the
 * buttons take it as their target, and its handles are bound as the controls are made. The root
 * stays inactive throughout; activating it makes the handler fill in the card and pick a panel.
 */
#include "account/account_popup/account_popup_layout.h"

#include "account/account_popup/popup_account_handler.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/layout_kit.h"

namespace account {

namespace {

namespace kit = ui::kit;
using C = AccountPopupControls;

// Paired buttons sit at x -180 and 180, so they are 360 apart and, at 300 wide, leave a gap of 60.
constexpr engine::Vec2 kButton{300.0f, 90.0f};
constexpr engine::Vec2 kPanel{860.0f, 360.0f};
constexpr engine::Vec2 kPanelAt{0.0f, -100.0f};

}  // namespace

void BuildAccountPopupLayout(engine::Object& root, const PopupAccountServices& services) {
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({900.0f, 700.0f});
  root.Add<engine::Image>();
  auto& h = root.Add<PopupAccountHandler>(services);
  h.m_PopupType = ui::PopupKind::ACCOUNT;

  // The player's card, above the panels.
  h.m_ImagePlayerAvatar = &kit::Image(root, C::kAvatar, {-300.0f, 220.0f}, {160.0f, 160.0f});
  // Name and level start empty because Setup writes them from the player at activation.
  h.m_TextPlayerName = &kit::Label(root, C::kPlayerName, "", {60.0f, 250.0f}, {500.0f, 70.0f});
  h.m_TextPlayerLevel = &kit::Label(root, C::kPlayerLevel, "", {60.0f, 180.0f}, {500.0f, 60.0f});
  h.m_CloseButton =
      &kit::Button(root, C::kClose, "ACCOUNT/TID_BUTTON_CLOSE", {395.0f, 295.0f}, {90.0f, 90.0f}, h, C::kClosePopup);

  engine::Object& guest = kit::Panel(root, C::kPanelLoggedGuest, kPanelAt, kPanel, false);
  h.m_PanelLoggedGuest = &guest;
  // This button only opens the log/link panel; the log-in itself starts from that panel's own
  // button, or from the enter key on the guest panel.
  kit::Button(guest, C::kLogin, "ACCOUNT/TID_BUTTON_LOGIN", {-180.0f, 0.0f}, kButton, h, C::kOpenLogLink);
  kit::Button(guest, C::kRegister, "ACCOUNT/TID_BUTTON_REGISTER", {180.0f, 0.0f}, kButton, h, C::kOpenRegister);

  engine::Object& tolk = kit::Panel(root, C::kPanelLoggedTolk, kPanelAt, kPanel, false);
  h.m_PanelLoggedTolk = &tolk;
  kit::Button(tolk, C::kLogout, "ACCOUNT/TID_BUTTON_LOG_OUT", {0.0f, 80.0f}, kButton, h, C::kLogOut);
  // Starts off and is turned on by Setup for a Tolk account.
  engine::Object& swap = kit::Panel(tolk, C::kSwapAccountSection, {0.0f, -100.0f}, {800.0f, 160.0f}, false);
  h.m_SwapAccountSection = &swap;
  kit::Button(swap, C::kSwapAccount, "ACCOUNT/TID_BUTTON_SWAP_ACCOUNT", {0.0f, 0.0f}, kButton, h, C::kOpenLogLink);

  engine::Object& logLink = kit::Panel(root, C::kPanelLogLink, kPanelAt, kPanel, false);
  h.m_PanelLogLink = &logLink;
  // Bound as a handle, unlike the other panel buttons, because SetBusy has to switch it off during
  // a log-in.
  h.m_LoginButton = &kit::Button(logLink, C::kLogInOrLink, "ACCOUNT/TID_BUTTON_LOG_IN", {180.0f, -120.0f}, kButton, h,
                                 C::kLinkOrLogIn);
  kit::Button(logLink, C::kBack, "ACCOUNT/TID_BUTTON_BACK", {-180.0f, -120.0f}, kButton, h, C::kBackToAccount);
  h.m_TextErrorLink = &kit::Label(logLink, C::kMessage, "", {0.0f, 60.0f}, {800.0f, 120.0f});

  engine::Object& reg = kit::Panel(root, C::kPanelRegister, kPanelAt, kPanel, false);
  h.m_PanelRegister = &reg;
  kit::Button(reg, C::kCreateTolkAccount, "ACCOUNT/TID_BUTTON_CREATE", {180.0f, -120.0f}, kButton, h, C::kSignUp);
  kit::Button(reg, C::kBack, "ACCOUNT/TID_BUTTON_BACK", {-180.0f, -120.0f}, kButton, h, C::kBackToAccount);
  h.m_TextErrorRegister = &kit::Label(reg, C::kMessage, "", {0.0f, 60.0f}, {800.0f, 120.0f});
}

}  // namespace account
