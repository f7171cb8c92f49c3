// The badges' services, found once for the layouts that place a badge of a
// kind (the home's buttons, the header's).
#pragma once

#include "menus/badges/todo_handler.h"

namespace engine {
class Engine;
}

namespace menus {

// The services of a badge of a kind in `engine`.
ToDoServices BadgeServices(engine::Engine& engine);

}  // namespace menus
