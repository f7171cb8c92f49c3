// The account popup's layout: the player's card above four panels (logged
// in as a guest, logged in with Tolk, log in or link, register), each with
// its buttons. Its control names, which the layout, the handler, the tests
// and the input scripts share, and the calls its buttons make.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace account {

struct PopupAccountServices;

struct AccountPopupControls {
  static constexpr const char* kAvatar = "Avatar";
  static constexpr const char* kPlayerName = "PlayerName";
  static constexpr const char* kPlayerLevel = "PlayerLevel";
  static constexpr const char* kClose = "Close";
  static constexpr const char* kPanelLoggedGuest = "PanelLoggedGuest";
  static constexpr const char* kLogin = "Login";
  static constexpr const char* kRegister = "Register";
  static constexpr const char* kPanelLoggedTolk = "PanelLoggedTolk";
  static constexpr const char* kLogout = "Logout";
  static constexpr const char* kSwapAccountSection = "SwapAccountSection";
  static constexpr const char* kSwapAccount = "SwapAccount";
  static constexpr const char* kPanelLogLink = "PanelLogLink";
  static constexpr const char* kLogInOrLink = "LogInOrLink";
  static constexpr const char* kPanelRegister = "PanelRegister";
  static constexpr const char* kCreateTolkAccount = "CreateTolkAccount";
  // On the log/link and the register panels each.
  static constexpr const char* kBack = "Back";
  static constexpr const char* kMessage = "Message";
  // The calls the buttons make on the popup.
  static constexpr const char* kClosePopup = "Close";
  static constexpr const char* kOpenLogLink = "SetPanelLogin";
  static constexpr const char* kOpenRegister = "SetPanelRegister";
  static constexpr const char* kBackToAccount = "ShowAccountPanel";
  static constexpr const char* kLinkOrLogIn = "OnLinkButtonClicked";
  static constexpr const char* kSignUp = "OnRegisterButtonClicked";
  static constexpr const char* kLogOut = "Logout";
};

// The popup on `root`, its handler handed `services`.
void BuildAccountPopupLayout(engine::Object& root, const PopupAccountServices& services);

}  // namespace account
