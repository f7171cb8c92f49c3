// The popup layouts of our own, registered as templates under
// "Popups/<KIND>": a title, a body and buttons for the message boxes, the
// panels of the small popups, and a bare `PopupHandler` of its kind for a
// popup whose screen comes later.
#pragma once

#include <functional>
#include <map>

#include "ui/popups/popup_kind.h"

namespace engine {
class Assets;
class Engine;
class Object;
}  // namespace engine

// A popup window's root: hidden (showing it is its activation), a
// 900 x 600 panel with its image.
engine::Object& BuildPopupWindow(engine::Object& root);

void BuildConfirmationLayout(engine::Object& root, PopupKind kind);
void BuildBlockerLayout(engine::Object& root);
void BuildInfoLayout(engine::Object& root);
void BuildGenericInfoLayout(engine::Object& root);
void BuildRateUsLayout(engine::Object& root);
// Layouts that later layers give for their popups' kinds, used by
// RegisterPopupLayouts in place of the bare one (set before it runs).
std::map<PopupKind, std::function<void(engine::Object&)>>& LaterPopupLayouts();
// Gives a kind's layout to LaterPopupLayouts and, when the kinds' layouts
// are registered already (the popups manager came first), puts it in place
// of the bare one.
void RegisterLaterPopupLayout(engine::Engine& engine, PopupKind kind, std::function<void(engine::Object&)> builder);
// Every kind's layout.
void RegisterPopupLayouts(engine::Assets& assets);
