// The small animations layouts built in code give their widgets: a punch of
// a widget's scale, played by a UI animation handler only when code asks
// (`PlaySequence`).
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace ui {
class UIAnimationHandler;
}

namespace ui::kit {

// On `holder`, a sequence that punches the scale of `target` (which may be
// `holder` itself) by `punch` over `seconds`, and the handler that plays it.
ui::UIAnimationHandler& PunchAnimation(engine::Object& holder, engine::Object& target, engine::Vec3 punch,
                                       float seconds);

}  // namespace ui::kit
