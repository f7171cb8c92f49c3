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

void BuildDesktopScreen(engine::Object& canvas, LoginManager& login);

}  // namespace account
