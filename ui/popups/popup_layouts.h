// The popup layouts of our own, registered as templates under
// "Popups/<KIND>": a title, a body and buttons for the message boxes, the
// panels of the small popups, and a bare `PopupHandler` of its kind for a
// popup whose screen comes later.
#pragma once

#include <functional>
#include <string>

#include "engine/core/vector_math.h"
#include "ui/popups/popup_kind.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {

// A popup window's root: hidden (showing it is its activation), a
// 900 x 600 panel with its image.
engine::Object& BuildPopupWindow(engine::Object& root);
// A button's caption over the whole button: the translation of `textId`
// each time the button shows.
engine::Label& AddPopupCaption(engine::Object& button, const std::string& textId, engine::Vec2 size);

void BuildConfirmationLayout(engine::Object& root, PopupKind kind);
void BuildBlockerLayout(engine::Object& root);
void BuildInfoLayout(engine::Object& root);
void BuildGenericInfoLayout(engine::Object& root);
void BuildRateUsLayout(engine::Object& root);
void BuildTolkIdRewardLayout(engine::Object& root);
// A window with a bare `PopupHandler` of `kind`: the stand-in for a kind
// whose screen no folder builds yet, or one of a layer a test leaves out.
std::function<void(engine::Object& root)> BarePopupLayout(PopupKind kind);
// Registers this layer's layouts (ui::RegisterPopup) and a bare
// `PopupHandler` of its kind under "Popups/<KIND>" for every other kind;
// a kind that another layer registered keeps that layer's layout. The kinds
// stay unconfigured: a test configures those it shows.
void RegisterPopupLayouts(engine::Object& root);
// The same as the client registers it: each of this layer's popups with its
// scene, stacking place and flags, and the kinds whose screens come later
// configured with a bare window.
void RegisterShippedPopups(engine::Object& root);

}  // namespace ui
