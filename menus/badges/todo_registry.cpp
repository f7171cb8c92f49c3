/*
 * Holds the lookups by kind, which need the engine's table and not a particular badge.
 */
#include "menus/badges/todo_registry.h"

#include "engine/core/engine.h"
#include "menus/badges/todo_handler.h"

namespace menus {

ToDoRegistry& ToDoRegistryOf(engine::Engine& engine) { return engine.Facility<ToDoRegistry>(); }

ToDoHandler* ToDoHandler::Registered(engine::Engine& engine, ToDoType kind) {
  const auto& registry = ToDoRegistryOf(engine).m_Registry;
  const auto it = registry.find(kind);
  return it != registry.end() ? it->second.Get() : nullptr;
}

void ToDoHandler::Refresh(ToDoType kind) {
  // A static call has no badge to take an engine from, so it uses the current one; with none it
  // does nothing.
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  if (ToDoHandler* badge = Registered(*engine, kind)) badge->UpdateBadge();
}

}  // namespace menus
