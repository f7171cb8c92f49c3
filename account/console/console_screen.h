// The console log-in screen's layout on its canvas of the log-in scene: the
// PlayStation register section, the Tolk section (e-mail, password, log-in
// and forgotten-password buttons, error line), the settings button, the
// reconnecting line and the PlayStation Network place.
#pragma once

namespace engine {
class Object;
}

namespace account {

class LoginManager;

void BuildConsoleScreen(engine::Object& canvas, LoginManager& login);

}  // namespace account
