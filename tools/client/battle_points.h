// Where a drag of the input script ends on the battle: the screen point of
// a character's view ("character:ID") or of an area's centre ("area:allies",
// "area:enemies") through the main camera, while a fight is on.
#pragma once

#include <optional>
#include <string>

#include "engine/core/vector_math.h"

namespace tools {

// None without a fight, a view of that id, a map or a main camera, or when
// the point lies behind the camera.
std::optional<engine::Vec2> BattleScreenPoint(const std::string& target);

}  // namespace tools
