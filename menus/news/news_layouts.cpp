/*
 * Builds the patch-notes and news popups from one function template, since they differ just in
 * handler, services and popup kind. The handler is added first, then the window around it, and
 * finally the handler receives the label and the scroll view it works with. A handler used here
 * therefore needs a constructor taking its services, the fields m_PopupType, m_Text and
 * m_ScrollRect, and a "Close" action.
 */
#include "menus/news/news_layouts.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "menus/news/popup_news_handler.h"
#include "menus/news/popup_patch_notes_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = NewsControls;

constexpr engine::Vec2 kWindow{1400.0f, 920.0f};
constexpr engine::Vec2 kViewport{1300.0f, 760.0f};

// A window with its close button and one rich-text label in a vertical
// scroll view, for the popup's handler `Handler`.
template <class Handler, class Services>
void BuildTextPopup(engine::Object& root, ui::PopupKind kind, const Services& services) {
  auto& h = root.Add<Handler>(services);
  h.m_PopupType = kind;
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kit::palette::kWindow);
  // The action is given as a string, so renaming it in a handler is not caught by the compiler
  // here.
  kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {560.0f, 400.0f}, {240.0f, 80.0f}, h, "Close");
  engine::Object& viewport = kit::Panel(root, C::kScroll, {0.0f, -40.0f}, kViewport);
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  engine::Label& text = kit::Label(viewport, C::kText, "", {0.0f, 0.0f}, kViewport);
  // The texts carry bold, colour and alignment tags, which would otherwise appear as plain
  // characters.
  text.SetRichText(true);
  text.SetWrapping(true);
  // The label itself is the scrolled content, with no container between. It starts at the
  // viewport's size and sits inside the viewport.
  scroll.SetContent(text.GetObject().Get<engine::RectNode>());
  h.m_Text = text;
  h.m_ScrollRect = scroll;
}

}  // namespace

void BuildPatchNotesPopupLayout(engine::Object& root, const PopupPatchNotesServices& services) {
  BuildTextPopup<PopupPatchNotesHandler>(root, ui::PopupKind::PATCH_NOTES, services);
}

void BuildNewsPopupLayout(engine::Object& root, const PopupNewsServices& services) {
  BuildTextPopup<PopupNewsHandler>(root, ui::PopupKind::NEWS, services);
}

}  // namespace menus
