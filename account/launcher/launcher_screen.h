// The launcher log-in screen's layout on its canvas of the log-in scene:
// the Tolk section (e-mail, password, log-in and forgotten-password
// buttons, error line), the Steam register section, the Elixir register
// form, the Elixir add-data form and the reconnecting line.
#pragma once

namespace engine {
class Object;
}

namespace account {

class LoginManager;

void BuildLauncherScreen(engine::Object& canvas, LoginManager& login);

}  // namespace account
