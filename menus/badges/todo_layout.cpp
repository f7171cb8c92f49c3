#include "menus/badges/todo_layout.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

ToDoHandler& BuildToDo(engine::Object& parent, ToDoType kind, engine::Vec2 at) {
  engine::Object& holder = ui::kit::Panel(parent, kToDoId, at, {56.0f, 56.0f});
  auto& badge = holder.Add<ToDoHandler>();
  badge.m_Type = kind;
  engine::Object& body = ui::kit::Panel(holder, "Body", {0.0f, 0.0f}, {56.0f, 56.0f}, false);
  ui::kit::Image(body, "Background", {0.0f, 0.0f}, {56.0f, 56.0f});
  badge.m_ToDoContainer = &body;
  badge.m_ToDoText = &ui::kit::Label(body, kToDoText, "", {0.0f, 0.0f}, {56.0f, 56.0f});
  return badge;
}

}  // namespace menus
