// The launcher log-in screen's layout on its canvas of the log-in scene:
// the Tolk section (e-mail, password, log-in and forgotten-password
// buttons, error line), the Steam register section, the Elixir register
// form, the Elixir add-data form and the reconnecting line.
#pragma once

namespace engine {
class Object;
}

namespace account {

struct LoginFlowServices;

// The buttons' names, which the layout, the tests and the input scripts
// share, and the calls they make on the screen. The forgotten-password
// button has no call of its own.
struct LauncherControls {
  static constexpr const char* kLoginButton = "LoginButton";
  static constexpr const char* kForgotPassword = "ForgotPassword";
  static constexpr const char* kCreateSteam = "CreateSteam";
  static constexpr const char* kGoToTolkSteam = "GoToTolkSteam";
  static constexpr const char* kCreateElixir = "CreateElixir";
  static constexpr const char* kGoToTolkElixir = "GoToTolkElixir";
  static constexpr const char* kConfirmAdd = "ConfirmAdd";
  static constexpr const char* kLogIn = "OnLoginButtonPressed";
  static constexpr const char* kCreateAccount = "OnCreateButtonPressed";
  static constexpr const char* kShowTolk = "ShowSectionTolkPressed";
  static constexpr const char* kAddData = "StartAddData";
};

// The screen on `canvas`, its flow handed `services` and filled into the
// log-in controller's seat for it (`services.m_Login`).
void BuildLauncherScreen(engine::Object& canvas, const LoginFlowServices& services);

}  // namespace account
