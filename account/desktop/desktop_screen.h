// The desktop log-in screen's layout on its canvas of the log-in scene: the
// log-in section (Tolk log-in and register buttons), the hidden Tolk
// register panel with its two password fields, the personal-data section
// (e-mail, username, birth date, country filter and country, confirm and
// back) and the alert line.
#pragma once

namespace engine {
class Object;
}

namespace account {

struct LoginFlowServices;

// The buttons' names, which the layout, the tests and the input scripts
// share, and the calls they make on the screen.
struct DesktopControls {
  static constexpr const char* kLoginButton = "LoginButton";
  static constexpr const char* kRegisterButton = "RegisterButton";
  static constexpr const char* kConfirmButton = "ConfirmButton";
  static constexpr const char* kBackButton = "BackButton";
  static constexpr const char* kLogIn = "EnterClicked";
  static constexpr const char* kRegister = "RegisterClicked";
  static constexpr const char* kBackToLogin = "ShowLoginUISection";
};

// The screen on `canvas`, its flow handed `services` and filled into the
// log-in controller's seat for it (`services.m_Login`).
void BuildDesktopScreen(engine::Object& canvas, const LoginFlowServices& services);

}  // namespace account
