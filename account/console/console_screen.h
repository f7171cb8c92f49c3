// The console log-in screen's layout on its canvas of the log-in scene: the
// PlayStation register section, the Tolk section (e-mail, password, log-in
// and forgotten-password buttons, error line), the settings button, the
// reconnecting line and the PlayStation Network place.
#pragma once

namespace engine {
class Object;
}

namespace account {

struct LoginFlowServices;

// The buttons' names, which the layout, the tests and the input scripts
// share, and the calls they make on the screen. The forgotten-password
// button has no call of its own.
struct ConsoleControls {
  static constexpr const char* kCreatePlaystation = "CreatePlaystation";
  static constexpr const char* kGoToTolkPlaystation = "GoToTolkPlaystation";
  static constexpr const char* kLoginButton = "LoginButton";
  static constexpr const char* kForgotPassword = "ForgotPassword";
  static constexpr const char* kSettingsButton = "SettingsButton";
  static constexpr const char* kCreateAccount = "OnCreateButtonPressed";
  static constexpr const char* kShowTolk = "ShowSectionTolkPressed";
  static constexpr const char* kLogIn = "EnterClicked";
  static constexpr const char* kOpenSettings = "OnSettingsButtonClicked";
};

// The screen on `canvas`, its flow handed `services` and filled into the
// log-in controller's seat for it (`services.m_Login`).
void BuildConsoleScreen(engine::Object& canvas, const LoginFlowServices& services);

}  // namespace account
