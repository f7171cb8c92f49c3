// The options screen's layout: the category buttons down the left, the
// category's title and one panel of setting widgets per category (general,
// display on desktop only, sound, interface, combat). Each widget's change
// event is bound to its "SaveValue".
#pragma once

#include "menus/settings/radio_button_handler.h"
#include "menus/settings/settings_value_setter.h"
#include "ui/kit/services.h"

namespace engine {
class Object;
}

namespace menus {

class OptionsHandler;

// What the screen's widgets use, handed on to each of them.
struct OptionsScreenServices : ui::kit::Services<OptionsScreenServices> {
  SettingsValueSetterServices m_Setters;
  RadioButtonServices m_RadioButtons;
};

// Builds the screen as a hidden child of `parent` and returns its handler.
OptionsHandler& BuildOptionsScreen(engine::Object& parent, const OptionsScreenServices& services);

}  // namespace menus
