// The box a menus screen shows in place of a list it could not load: a
// line that says so and a button that tries again. Built hidden; the
// screen shows it when its load fails and hides it when it loads again.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/vector_math.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace menus {

struct LoadFailureControls {
  static constexpr const char* kText = "LoadFailedText";
  static constexpr const char* kRetry = "LoadFailedRetry";
};

// The box `id` centred at `at` under `parent`, saying `textId`; its retry
// button is bound to `call` on `handler`.
engine::Object& LoadFailureBox(engine::Object& parent, const std::string& id, const std::string& textId,
                               engine::Vec2 at, engine::Component& handler, std::string_view call);

}  // namespace menus
