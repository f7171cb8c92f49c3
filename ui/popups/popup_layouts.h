// The popup layouts of our own, registered as templates under
// "Popups/<KIND>": a title, a body and buttons for the message boxes, the
// panels of the small popups, and a bare `PopupHandler` of its kind for a
// popup whose screen comes later.
#pragma once

#include <functional>

#include "ui/popups/popup_kind.h"

namespace engine {
class Assets;
class Engine;
class Object;
}  // namespace engine

// A popup window's root: hidden (showing it is its activation), a
// 900 x 600 panel with its image.
engine::Object& BuildPopupWindow(engine::Object& root);
// Puts a later layer's layout in place of the kind's bare one.
void ReplacePopupLayout(engine::Engine& engine, PopupKind kind, std::function<void(engine::Object&)> builder);

void BuildConfirmationLayout(engine::Object& root, PopupKind kind);
void BuildBlockerLayout(engine::Object& root);
void BuildInfoLayout(engine::Object& root);
void BuildGenericInfoLayout(engine::Object& root);
void BuildRateUsLayout(engine::Object& root);
// Every kind's layout.
void RegisterPopupLayouts(engine::Assets& assets);
