/*
 * Builds the control trees of two popups, one asking for text and one changing a nickname, on a
 * root object the caller supplies. Each builder first makes the root a hidden window, then adds
 * the popup's handler, then creates the controls and stores pointers to them in the handler. The
 * buttons are given the handler together with the name of a call, so the handler has to exist
 * before them. Both popups get their text inputs from the same helper, and labels without a fixed
 * text id start out empty.
 */
#include "account/screens/account_popups.h"

#include <string>

#include "account/input_text/popup_ask_input_text_handler.h"
#include "account/nickname/popup_change_nickname.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/currency/currency_controller.h"
#include "ui/toolkit/currency/currency_text_handler.h"

namespace account {

namespace {

namespace kit = ui::kit;

constexpr engine::Vec2 kButton{300.0f, 90.0f};
constexpr engine::Color kPlaceholderText{0.6f, 0.6f, 0.6f, 1.0f};

// A popup's root starts hidden: showing it is its activation.
void Window(engine::Object& root) {
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({900.0f, 600.0f});
  root.Add<engine::Image>();
}

// A text field: the typed text is the second child of its first child,
// after the placeholder; the typed text is the player's, never markup.
engine::TextInput& Field(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  engine::Object& field = kit::Panel(parent, id, at, {700.0f, 90.0f});
  field.Add<engine::Image>();
  engine::Object& area = kit::Panel(field, "TextArea", {0.0f, 0.0f}, {680.0f, 80.0f});
  engine::Label& placeholder = kit::Label(area, "Placeholder", "", {0.0f, 0.0f}, {680.0f, 80.0f});
  placeholder.SetColor(kPlaceholderText);
  engine::Label& typed = kit::Label(area, "Text", "", {0.0f, 0.0f}, {680.0f, 80.0f});
  typed.SetRichText(false);
  // The input goes on the outer field object, and only after both labels exist, because it is
  // handed their addresses.
  auto& input = field.Add<engine::TextInput>();
  input.SetPlaceholder(&placeholder);
  input.SetTextComponent(&typed);
  return input;
}

}  // namespace

void BuildInputAskerLayout(engine::Object& root) {
  using C = InputAskerControls;
  Window(root);
  auto& h = root.Add<PopupAskInputTextHandler>();
  h.m_PopupType = ui::PopupKind::INPUT_ASKER;
  engine::Object& title = kit::Panel(root, C::kTitle, {0.0f, 250.0f}, {800.0f, 80.0f});
  // The panel and its label are stored separately, so the handler can reach the whole title as
  // well as its text.
  h.m_Title = &title;
  h.m_TitleText = &kit::Label(title, "Text", "", {0.0f, 0.0f}, {800.0f, 80.0f});
  engine::Object& container = kit::Panel(root, C::kInputs, {0.0f, 40.0f}, {800.0f, 360.0f});
  // The two children ahead of the fields: the message and a gap.
  h.m_Message = &kit::Label(container, C::kMessage, "", {0.0f, 130.0f}, {800.0f, 100.0f});
  kit::Panel(container, "Gap", {0.0f, 70.0f}, {800.0f, 20.0f});
  h.m_InputContainer = &container;
  // The template hangs from the root, not from the container, so the container holds just the
  // message and the gap until copies are added.
  engine::TextInput& field = Field(root, C::kFieldTemplate, {0.0f, 0.0f});
  // The input sits on the field's outer object, so switching that off hides the background,
  // placeholder and typed text together.
  field.GetObject().SetActive(false);
  h.m_InputFieldTemplate = &field.GetObject();
  h.m_ErrorText = &kit::Label(root, C::kError, "", {0.0f, -170.0f}, {800.0f, 60.0f});
  // Confirm and cancel mirror each other at x 180 and -180: 360 apart with a width of 300, which
  // leaves 60 between them.
  h.m_ConfirmButton =
      &kit::Button(root, C::kConfirm, "MISC/TID_BUTTON_CONFIRM", {180.0f, -250.0f}, kButton, h, C::kConfirmTexts);
  h.m_CancelButton =
      &kit::Button(root, C::kCancel, "MISC/TID_BUTTON_CANCEL", {-180.0f, -250.0f}, kButton, h, C::kClosePopup);
}

void BuildChangeNicknameLayout(engine::Object& root) {
  using C = ChangeNicknameControls;
  Window(root);
  auto& h = root.Add<PopupChangeNickname>();
  h.m_PopupType = ui::PopupKind::CHANGE_NICKNAME;
  h.m_TextCost = &kit::Label(root, C::kCost, "", {0.0f, -120.0f}, {400.0f, 60.0f});
  h.m_InputField = &Field(root, C::kNickname, {0.0f, 40.0f});
  engine::Button& change =
      kit::Button(root, C::kChangeName, "MISC/TID_BUTTON_CONFIRM", {0.0f, -220.0f}, kButton, h, C::kChangeNickname);
  // The visuals share the button's object, and the lookup of its image below reads what is already
  // there, so this has to follow the button's creation.
  auto& visuals = change.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &change;
  visuals.m_ButtonBackground = change.GetObject().Get<engine::Image>();
  // The handler keeps the visuals rather than the button, which it can still reach through their
  // button pointer.
  h.m_ChangeNameButton = &visuals;
  // Icon buttons: no caption.
  kit::Button(root, C::kReroll, "", {380.0f, 40.0f}, kButton, h, C::kRerollName);
  kit::Button(root, C::kRunes, "", {300.0f, 250.0f}, kButton, h, C::kOpenRunes);
  kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {420.0f, 270.0f}, kButton, h, C::kClosePopup);
  engine::Object& freeInfo = kit::Panel(root, C::kFreeInfo, {0.0f, 150.0f}, {600.0f, 60.0f});
  freeInfo.Add<engine::Image>();
  h.m_ContainerFreeInfo = &freeInfo;
  engine::Object& counter = kit::Panel(root, C::kSoftCurrency, {-300.0f, 250.0f}, {200.0f, 60.0f});
  // The counter is a chain: the handler points to the controller, the controller to the text
  // handler, and that to the label showing the amount.
  auto& controller = counter.Add<ui::CurrencyController>();
  controller.m_Currency = ui::Currency::SOFT;
  engine::Label& amount = kit::Label(counter, "Amount", "", {0.0f, 0.0f}, {200.0f, 60.0f});
  auto& text = amount.GetObject().Add<ui::CurrencyTextHandler>();
  text.m_Textfield = &amount;
  controller.m_TextHandler = &text;
  h.m_CurrencyController = &controller;
}

}  // namespace account
