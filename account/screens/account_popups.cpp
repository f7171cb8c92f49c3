#include "account/screens/account_popups.h"

#include <string>

#include "account/input_text/popup_ask_input_text_handler.h"
#include "account/nickname/popup_change_nickname.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/layout_nodes.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/currency/currency_controller.h"
#include "ui/toolkit/currency/currency_text_handler.h"

namespace account {

namespace {

// A popup's root starts hidden: showing it is its activation.
void Window(engine::Object& root) {
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({900.0f, 600.0f});
  root.Add<engine::Image>();
}

// A text field: the typed text is the second child of its first child,
// after the placeholder; the typed text is the player's, never markup.
engine::TextInput& Field(engine::Object& parent, const std::string& name, engine::Vec2 at) {
  engine::Object& field = AddLayoutNode(parent, name, {700, 90}, at);
  field.Add<engine::Image>();
  engine::Object& area = AddLayoutNode(field, "TextArea", {680, 80}, {0, 0});
  engine::Label& placeholder = AddLayoutLabel(area, "Placeholder", {680, 80}, {0, 0});
  placeholder.SetColor({0.6f, 0.6f, 0.6f, 1.0f});
  engine::Label& typed = AddLayoutLabel(area, "Text", {680, 80}, {0, 0});
  typed.SetRichText(false);
  auto& input = field.Add<engine::TextInput>();
  input.SetPlaceholder(&placeholder);
  input.SetTextComponent(&typed);
  return input;
}

// A button calling `call` on `target`; its caption, when it has one, shows
// the text id `captionTid`.
engine::Object& ButtonAt(engine::Object& parent, const std::string& name, const std::string& captionTid,
                         engine::Vec2 at, engine::Component& target, const std::string& call) {
  engine::Button& button = ui::kit::Button(parent, name, captionTid, at, {300, 90});
  ui::kit::OnClick(button, target, call);
  return button.GetObject();
}

}  // namespace

void BuildInputAskerLayout(engine::Object& root) {
  Window(root);
  auto& h = root.Add<PopupAskInputTextHandler>();
  h.m_PopupType = PopupKind::INPUT_ASKER;
  engine::Object& title = AddLayoutNode(root, "Title", {800, 80}, {0, 250});
  h.m_Title = &title;
  h.m_TitleText = &AddLayoutLabel(title, "Text", {800, 80}, {0, 0});
  engine::Object& container = AddLayoutNode(root, "Inputs", {800, 360}, {0, 40});
  // The two children ahead of the fields: the message and a gap.
  h.m_Message = &AddLayoutLabel(container, "Message", {800, 100}, {0, 130});
  AddLayoutNode(container, "Gap", {800, 20}, {0, 70});
  h.m_InputContainer = &container;
  engine::TextInput& field = Field(root, "FieldTemplate", {0, 0});
  field.GetObject().SetActive(false);
  h.m_InputFieldTemplate = &field.GetObject();
  h.m_ErrorText = &AddLayoutLabel(root, "Error", {800, 60}, {0, -170});
  h.m_ConfirmButton = ButtonAt(root, "Confirm", "MISC/TID_BUTTON_CONFIRM", {180, -250}, h, "OnConfirmButtonClicked")
                          .Get<engine::Button>();
  h.m_CancelButton = ButtonAt(root, "Cancel", "MISC/TID_BUTTON_CANCEL", {-180, -250}, h, "Close").Get<engine::Button>();
}

void BuildChangeNicknameLayout(engine::Object& root) {
  Window(root);
  auto& h = root.Add<PopupChangeNickname>();
  h.m_PopupType = PopupKind::CHANGE_NICKNAME;
  h.m_TextCost = &AddLayoutLabel(root, "Cost", {400, 60}, {0, -120});
  h.m_InputField = &Field(root, "Nickname", {0, 40});
  engine::Object& change = ButtonAt(root, "ChangeName", "MISC/TID_BUTTON_CONFIRM", {0, -220}, h, "OnChangeNameClicked");
  auto& visuals = change.Add<ButtonVisuals>();
  visuals.m_Button = change.Get<engine::Button>();
  visuals.m_ButtonBackground = change.Get<engine::Image>();
  h.m_ChangeNameButton = &visuals;
  ButtonAt(root, "Reroll", "", {380, 40}, h, "OnRerollClicked");
  ButtonAt(root, "Runes", "", {300, 250}, h, "OnRunesButtonClicked");
  ButtonAt(root, "Close", "MISC/TID_BUTTON_CLOSE", {420, 270}, h, "Close");
  engine::Object& freeInfo = AddLayoutNode(root, "FreeInfo", {600, 60}, {0, 150});
  freeInfo.Add<engine::Image>();
  h.m_ContainerFreeInfo = &freeInfo;
  engine::Object& counter = AddLayoutNode(root, "SoftCurrency", {200, 60}, {-300, 250});
  auto& controller = counter.Add<CurrencyController>();
  controller.m_Currency = Currency::SOFT;
  engine::Label& amount = AddLayoutLabel(counter, "Amount", {200, 60}, {0, 0});
  auto& text = amount.GetObject().Add<CurrencyTextHandler>();
  text.m_Textfield = &amount;
  controller.m_TextHandler = &text;
  h.m_CurrencyController = &controller;
}

}  // namespace account
