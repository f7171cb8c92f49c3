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

class LoginManager;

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

void BuildDesktopScreen(engine::Object& canvas, LoginManager& login);

}  // namespace account
