// The popup layouts of our own, registered as templates under
// "Popups/<KIND>": a title, a body and buttons for the message boxes, the
// panels of the small popups, and a bare `PopupHandler` of its kind for a
// popup whose screen comes later.
#pragma once

namespace engine {
class Assets;
class Object;
}  // namespace engine

#include <functional>
#include <map>

#include "ui/popups/popup_kind.h"

void BuildConfirmationLayout(engine::Object& root, PopupKind kind);
void BuildBlockerLayout(engine::Object& root);
void BuildInfoLayout(engine::Object& root);
void BuildGenericInfoLayout(engine::Object& root);
void BuildRateUsLayout(engine::Object& root);
// Layouts that later layers give for their popups' kinds, used by
// RegisterPopupLayouts in place of the bare one (set before it runs).
std::map<PopupKind, std::function<void(engine::Object&)>>& LaterPopupLayouts();
// Every kind's layout.
void RegisterPopupLayouts(engine::Assets& assets);
