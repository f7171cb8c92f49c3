// The settings popup's layout (SETTINGS_BASE): its base view with the
// session, quit, options and account buttons, and the options screen as
// its options tab.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct SettingsBaseServices;

void BuildSettingsPopupLayout(engine::Object& root, const SettingsBaseServices& services);

}  // namespace menus
