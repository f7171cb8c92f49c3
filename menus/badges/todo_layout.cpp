/*
 * Builds a badge as a holder carrying the handler, with a hidden body inside it for the background
 * and label. `BadgeFrame` makes the shared part and binds the container; each public builder then
 * adds and binds its own label.
 */
#include "menus/badges/todo_layout.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

constexpr engine::Vec2 kMarkerSize{56.0f, 56.0f};

// The holder, its handler and the hidden body with its background; the
// caller adds the label.
ToDoHandler& BadgeFrame(engine::Object& parent, ToDoType kind, engine::Vec2 at, engine::Vec2 size,
                        const ToDoServices& services) {
  engine::Object& holder = ui::kit::Panel(parent, kToDoId, at, size);
  auto& badge = holder.Add<ToDoHandler>(services);
  badge.m_Type = kind;
  engine::Object& body = ui::kit::Panel(holder, "Body", {0.0f, 0.0f}, size, false);
  ui::kit::Image(body, "Background", {0.0f, 0.0f}, size);
  // The container is the body, not the holder, so hiding the badge leaves the handler's own object
  // active.
  badge.m_ToDoContainer = &body;
  return badge;
}

}  // namespace

ToDoHandler& BuildToDo(engine::Object& parent, ToDoType kind, engine::Vec2 at, const ToDoServices& services) {
  ToDoHandler& badge = BadgeFrame(parent, kind, at, kMarkerSize, services);
  badge.m_ToDoText = &ui::kit::Label(*badge.m_ToDoContainer.Get(), kToDoText, "", {0.0f, 0.0f}, kMarkerSize);
  return badge;
}

ToDoHandler& BuildToDo(engine::Object& parent, ToDoType kind, engine::Vec2 at) {
  return BuildToDo(parent, kind, at, ToDoServices{});
}

ToDoHandler& BuildWordToDo(engine::Object& parent, ToDoType kind, engine::Vec2 at, engine::Vec2 size, float fontSize) {
  // With empty services the badge enters no registry, so a refresh by kind does not reach it.
  ToDoHandler& badge = BadgeFrame(parent, kind, at, size, ToDoServices{});
  badge.m_ToDoText = &ui::kit::TextLine(*badge.m_ToDoContainer.Get(), kToDoText, {0.0f, 0.0f}, size, fontSize);
  return badge;
}

}  // namespace menus
