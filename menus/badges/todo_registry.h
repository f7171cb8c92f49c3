// The engine's badges by kind: the one badge per kind that the class-wide
// `ToDoHandler::Refresh` reaches. It owns none of them; a badge of a kind
// enters as it starts and leaves as it is destroyed.
#pragma once

#include <map>

#include "engine/core/tracked.h"
#include "menus/badges/todo_type.h"

namespace engine {
class Engine;
}

namespace menus {

class ToDoHandler;

struct ToDoRegistry {
  explicit ToDoRegistry(engine::Engine& /*engine*/) {}
  std::map<ToDoType, engine::Ref<ToDoHandler>> m_Registry;
};

// The table of `engine`, for the registration that hands it to the badges.
ToDoRegistry& ToDoRegistryOf(engine::Engine& engine);

}  // namespace menus
