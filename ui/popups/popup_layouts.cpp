/*
 * Builds the popups' object trees in code. A layout function turns the given root into an inactive
 * window, adds the handler, sets its kind, then creates the controls and stores those the handler
 * works with in its handles. The handler is added before the buttons because a press is bound to
 * it by the name of a call; such a name has to match one the handler registers, as
 * `PopupTolkIDRewardHandler` does in its constructor. Captions passed as "" are left for the
 * handler to write.
 */
#include "ui/popups/popup_layouts.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/toggle.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/layout_nodes.h"
#include "ui/links/url_handler.h"
#include "ui/popups/popup_blocker_handler.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_rate_us_handler.h"
#include "ui/popups/popup_registry.h"
#include "ui/toolkit/buttons/close_popup_when_clicked.h"

namespace ui {

namespace {

// A dark window with light texts; buttons in the accent colour (confirm)
// or grey.
constexpr engine::Color kWindowColour{0.13f, 0.15f, 0.22f, 1.0f};
constexpr engine::Color kConfirmColour{0.22f, 0.45f, 0.80f, 1.0f};
constexpr engine::Color kOtherButtonColour{0.36f, 0.37f, 0.42f, 1.0f};

// The layouts put their two buttons at x 180 and -180; with a width of 300 that leaves a gap of 60
// between them.
constexpr engine::Vec2 kButtonSize{300.0f, 90.0f};

engine::Object& Window(engine::Object& root) { return BuildPopupWindow(root); }

// References into the popup's object tree, which owns both; meant for binding handles while the
// layout is built.
struct WindowButton {
  engine::Object& button;
  engine::Label& caption;
};

// A window button in `colour` whose press calls `call` on `handler`; its
// caption shows `textId`, or what the handler writes when that is "".
WindowButton AddWindowButton(engine::Object& root, const std::string& id, const std::string& textId, engine::Vec2 at,
                             engine::Color colour, engine::Component& handler, std::string_view call) {
  engine::Button& button = ui::kit::Button(root, id, "", at, kButtonSize);
  // A button without an image keeps its look, and `colour` then has no effect.
  if (engine::Image* image = button.GetObject().Get<engine::Image>()) image->SetColor(colour);
  ui::kit::OnClick(button, handler, call);
  // The caption is a child that covers the whole button. It is returned so that a handler which
  // writes its own captions can be given the label.
  return {button.GetObject(), AddPopupCaption(button.GetObject(), textId, kButtonSize)};
}

}  // namespace

engine::Object& BuildPopupWindow(engine::Object& root) {
  // Switched off before any component is added, so a half-built window is never active; it stays
  // hidden until it is activated.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({900.0f, 600.0f});
  root.Add<engine::Image>().SetColor(kWindowColour);
  return root;
}

engine::Label& AddPopupCaption(engine::Object& button, const std::string& textId, engine::Vec2 size) {
  return ui::kit::Label(button, "Caption", textId, {0, 0}, size);
}

// The kind is a parameter, so that one layout can serve several kinds that share this handler.
void BuildConfirmationLayout(engine::Object& root, PopupKind kind, const LinkServices& links) {
  Window(root);
  auto& h = root.Add<PopupConfirmationHandler>();
  h.m_PopupType = kind;
  h.m_Title = &AddLayoutLabel(root, "Title", {800, 80}, {0, 240});
  engine::Label& body = AddLayoutLabel(root, "Body", {800, 300}, {0, 40});
  h.m_Text = &body;
  auto& bodyLinks = body.GetObject().Add<UrlHandler>(links);
  // The link handler is there from the start but disabled, so the body begins as plain text.
  bodyLinks.SetEnabled(false);
  h.m_MainTextUrlHandler = bodyLinks;
  engine::Object& image = AddLayoutNode(root, "Image", {200, 200}, {0, 40});
  h.m_MainImage = &image.Add<engine::Image>();
  // Hidden at first, because it shares its place, {0, 40}, with the body text.
  image.SetActive(false);
  engine::Object& subtext = AddLayoutNode(root, "Subtext", {800, 60}, {0, -150});
  // The container is bound as well as the label inside it: deactivating the container hides the
  // whole line.
  h.m_ContainerSubtext = &subtext;
  h.m_TextSubtext = &AddLayoutLabel(subtext, "Text", {800, 60}, {0, 0});
  // The captions are the caller's, written by the set-up.
  const WindowButton confirm = AddWindowButton(root, "Confirm", "", {180, -240}, kConfirmColour, h, "ClickConfirm");
  h.m_ButtonConfirm = &confirm.button;
  h.m_ButtonConfirmText = &confirm.caption;
  const WindowButton cancel = AddWindowButton(root, "Cancel", "", {-180, -240}, kOtherButtonColour, h, "ClickCancel");
  h.m_ButtonCancel = &cancel.button;
  h.m_ButtonCancelText = &cancel.caption;
  // Placed at the title's position and, unlike the image, left active here, so hiding it is up to
  // the handler.
  engine::Object& invalid = AddLayoutNode(root, "Invalid", {80, 80}, {0, 240});
  invalid.Add<engine::Image>();
  h.m_InvalidImage = &invalid;
}

void BuildBlockerLayout(engine::Object& root, const PopupBlockerServices& services) {
  Window(root);
  auto& h = root.Add<PopupBlockerHandler>(services);
  h.m_PopupType = PopupKind::BLOCKER;
  h.m_Text = &AddLayoutLabel(root, "Text", {800, 300}, {0, 40});
  // The captions are the handler's: it fills them when the action fails.
  const WindowButton primary =
      AddWindowButton(root, "Primary", "", {180, -240}, kConfirmColour, h, "PrimaryButtonClick");
  // The button and its caption are bound separately, so the handler can show the one and write the
  // other.
  h.m_PrimaryButton = &primary.button;
  h.m_TextPrimaryButton = &primary.caption;
  const WindowButton secondary =
      AddWindowButton(root, "Secondary", "", {-180, -240}, kOtherButtonColour, h, "SecondaryButtonClick");
  h.m_SecondaryButton = &secondary.button;
  h.m_TextSecondaryButton = &secondary.caption;
}

// An information popup has no button: a click on it closes it.
void CloseWhenClicked(engine::Object& window, const ClosePopupWhenClickedServices& closing) {
  // Added to the window's root object, not to a child.
  window.Add<ClosePopupWhenClicked>(closing);
}

void BuildInfoLayout(engine::Object& root, const ClosePopupWhenClickedServices& closing) {
  CloseWhenClicked(Window(root), closing);
  auto& h = root.Add<PopupInfoHandler>();
  h.m_PopupType = PopupKind::INFO;
  // The four panels have the same size and place and all start active, so they would overlap until
  // `PopupInfoHandler::Setup` leaves one of them on.
  h.m_Mastery = &AddLayoutNode(root, "Mastery", {800, 500}, {0, 0});
  h.m_Stats = &AddLayoutNode(root, "Stats", {800, 500}, {0, 0});
  h.m_Skills = &AddLayoutNode(root, "Skills", {800, 500}, {0, 0});
  h.m_ArenaTickets = &AddLayoutNode(root, "ArenaTickets", {800, 500}, {0, 0});
}

void BuildGenericInfoLayout(engine::Object& root, const ClosePopupWhenClickedServices& closing) {
  CloseWhenClicked(Window(root), closing);
  auto& h = root.Add<PopupGenericInfoHandler>();
  h.m_PopupType = PopupKind::GENERIC_INFO;
  h.m_Title = &AddLayoutLabel(root, "Title", {800, 80}, {0, 240});
  h.m_Description = &AddLayoutLabel(root, "Description", {800, 400}, {0, 0});
}

void BuildTolkIdRewardLayout(engine::Object& root) {
  Window(root);
  auto& h = root.Add<PopupTolkIDRewardHandler>();
  h.m_PopupType = PopupKind::TOLKID_REWARD;
  // Both captions are fixed text ids, so the handler has nothing to write and no handle is bound
  // for these buttons.
  AddWindowButton(root, "Join", "MISC/TID_BUTTON_JOIN", {180, -240}, kConfirmColour, h, "OnJoinTolkButtonClicked");
  AddWindowButton(root, "Close", "MISC/TID_BUTTON_CLOSE", {-180, -240}, kOtherButtonColour, h, "Close");
}

void BuildRateUsLayout(engine::Object& root, const PopupRateUsServices& services) {
  Window(root);
  auto& h = root.Add<PopupRateUsHandler>(services);
  h.m_PopupType = PopupKind::RATE_US;
  h.m_Description = &AddLayoutLabel(root, "Description", {800, 300}, {0, 60});
  // The handle refers to the toggle component, not to its node, so the handler can read the tick
  // directly.
  h.m_CheckBox = &AddLayoutNode(root, "DontShowAgain", {60, 60}, {-300, -200}).Add<engine::Toggle>();
  AddWindowButton(root, "Rate", "POPUPS/TID_BUTTON_RATE", {180, -240}, kConfirmColour, h, "OnRateButtonClicked");
  AddWindowButton(root, "Close", "MISC/TID_BUTTON_CLOSE", {-180, -240}, kOtherButtonColour, h, "OnClose");
}

// Gives a layout for a kind without controls of its own: an empty window with the base
// `PopupHandler`, which has the shared close steps but no button to start them.
std::function<void(engine::Object& root)> BarePopupLayout(PopupKind kind) {
  // Captures the kind by value, since the function is run after this call has returned.
  return [kind](engine::Object& r) {
    Window(r);
    r.Add<PopupHandler>().m_PopupType = kind;
  };
}

}  // namespace ui
