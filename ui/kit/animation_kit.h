// The small animations layouts built in code give their widgets: a punch of
// a widget's scale, played by a UI animation handler only when code asks
// (`PlaySequence`); and the lines of an animator controller a layout builds
// for its widget (its bools, states and the transitions between them).
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/anim/animator_controller.h"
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

// Bool parameters of that name, false at first.
void AddBools(engine::AnimatorController& controller, std::initializer_list<const char*> names);
// A state playing `clip`.
void AddState(engine::AnimatorController& controller, const char* name, engine::ClipRef clip);
// The condition that the bool `parameter` is `value`.
engine::AnimatorCondition WhenBool(const char* parameter, bool value);
// From `from` (empty: from any other state) to `to` as soon as every
// condition holds, without a cross-fade.
void AddTransition(engine::AnimatorController& controller, const char* from, const char* to,
                   std::vector<engine::AnimatorCondition> conditions);
// From `from` to `to` once `from`'s clip has played to its end.
void AddTransitionAtEnd(engine::AnimatorController& controller, const char* from, const char* to);

}  // namespace ui::kit
