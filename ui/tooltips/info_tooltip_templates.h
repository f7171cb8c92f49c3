// The persistent scene's info tooltip templates: the box with its text and
// its four arrows, in the four looks (default, black, each for desktop and
// mobile), and the two containers the manager instantiates them under.
#pragma once

namespace engine {
class Object;
}

namespace ui {

class InfoTooltipManager;

// Builds the templates and containers under `parent` and hands them to
// `manager`; each tooltip is handed the manager's part for its tooltips.
void BuildInfoTooltipTemplates(InfoTooltipManager& manager, engine::Object& parent);

}  // namespace ui
