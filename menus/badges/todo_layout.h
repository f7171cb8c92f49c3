// A to-do badge's layout: a small marker with its label, hidden until it
// has something to show.
#pragma once

#include <string>

#include "engine/core/vector_math.h"
#include "menus/badges/todo_type.h"

namespace engine {
class Object;
}

namespace menus {

class ToDoHandler;
struct ToDoServices;

inline constexpr const char* kToDoId = "ToDo";
inline constexpr const char* kToDoText = "Text";

// The badge of `kind` as child "ToDo" of `parent`, handed `services`.
ToDoHandler& BuildToDo(engine::Object& parent, ToDoType kind, engine::Vec2 at, const ToDoServices& services);
// A badge its owner sets (`SetUp`), handed no services: it registers
// nowhere and reads nothing, so its kind is NONE.
ToDoHandler& BuildToDo(engine::Object& parent, ToDoType kind, engine::Vec2 at);
// A badge of `size` for a word ("Free"), its owner's to set as above: its
// label is one line at `fontSize`, centred, never wrapped.
ToDoHandler& BuildWordToDo(engine::Object& parent, ToDoType kind, engine::Vec2 at, engine::Vec2 size, float fontSize);

}  // namespace menus
