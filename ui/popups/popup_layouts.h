// The popup layouts of our own, registered as templates under
// "Popups/<KIND>" (register_popups.h): a title, a body and buttons for the
// message boxes, the panels of the small popups, and a bare `PopupHandler`
// of its kind for a popup whose screen comes later.
#pragma once

#include <functional>
#include <string>

#include "engine/core/vector_math.h"
#include "ui/links/open_url.h"
#include "ui/popups/popup_kind.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {

struct ClosePopupWhenClickedServices;
struct PopupBlockerServices;
struct PopupRateUsServices;

// A popup window's root: hidden (showing it is its activation), a
// 900 x 600 panel with its image.
engine::Object& BuildPopupWindow(engine::Object& root);
// A button's caption over the whole button: the translation of `textId`
// each time the button shows.
engine::Label& AddPopupCaption(engine::Object& button, const std::string& textId, engine::Vec2 size);

// The message box of `kind`; its body's link area opens addresses through
// `links` (none: a body whose links open nothing, as the lower layers'
// tests build it).
void BuildConfirmationLayout(engine::Object& root, PopupKind kind, const LinkServices& links = {});
void BuildBlockerLayout(engine::Object& root, const PopupBlockerServices& services);
// The information popups close on a click anywhere on them, through
// `closing`.
void BuildInfoLayout(engine::Object& root, const ClosePopupWhenClickedServices& closing);
void BuildGenericInfoLayout(engine::Object& root, const ClosePopupWhenClickedServices& closing);
void BuildRateUsLayout(engine::Object& root, const PopupRateUsServices& services);
void BuildTolkIdRewardLayout(engine::Object& root);
// A window with a bare `PopupHandler` of `kind`: the stand-in for a kind
// whose screen no folder builds yet, or one of a layer a test leaves out.
std::function<void(engine::Object& root)> BarePopupLayout(PopupKind kind);

}  // namespace ui
