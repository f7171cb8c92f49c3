// The options screen's layout: the category buttons down the left, the
// category's title and one panel of setting widgets per category (general,
// display on desktop only, sound, interface, combat). Each widget's change
// event is bound to its "SaveValue".
#pragma once

namespace engine {
class Object;
}

namespace menus {

class OptionsHandler;

// Builds the screen as a hidden child of `parent` and returns its handler.
OptionsHandler& BuildOptionsScreen(engine::Object& parent);

}  // namespace menus
