// The settings popup's layout (SETTINGS_BASE): its base view with the
// session, quit, options and account buttons, and the options screen as
// its options tab.
#pragma once

namespace engine {
class Object;
}

namespace menus {

void BuildSettingsPopupLayout(engine::Object& root);

}  // namespace menus
