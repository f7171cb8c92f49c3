// Finding a screen's controls by name the way a player's script names them:
// a target matches an active control whose path ("Canvas/Panel/Button")
// ends with it on whole names, or whose visible text is it. The client's
// input script and the tests' screen driver press controls through these,
// so both press the same control at the same point.
#pragma once

#include <optional>
#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Dropdown;
class Engine;
class Object;
class TextInput;
}  // namespace engine

namespace ui::kit {

// Whole names only: "Button" does not match "GuestButton".
bool PathEndsWith(const engine::Object& object, const std::string& target);

// The first active control (button, toggle, ...) whose path ends with
// `target` or whose visible text is `target`, and the point it is pressed
// at; none when there is no such control.
std::optional<engine::Vec2> FindTapPoint(engine::Engine& engine, const std::string& target);

// The first active text field whose path ends with `target`.
engine::TextInput* FindField(engine::Engine& engine, const std::string& target);

// Picks the option showing `option` of the first active dropdown whose path
// ends with `target`, as a player picking it from the open list; the
// message of why it cannot, or none.
std::optional<std::string> Choose(engine::Engine& engine, const std::string& target, const std::string& option);

}  // namespace ui::kit
