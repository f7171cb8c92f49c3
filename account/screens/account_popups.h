// The layouts of the account screens' small popups: the text-input popup
// (a title, the message, the fields made from a hidden field template, an
// error line, confirm and cancel) and the change-nickname popup. Their
// control names, which the layouts, the handlers, the tests and the input
// scripts share, and the calls their buttons make.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace account {

struct InputAskerControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kInputs = "Inputs";
  static constexpr const char* kMessage = "Message";
  static constexpr const char* kFieldTemplate = "FieldTemplate";
  static constexpr const char* kError = "Error";
  static constexpr const char* kConfirm = "Confirm";
  static constexpr const char* kCancel = "Cancel";
  // The calls the buttons make on the popup.
  static constexpr const char* kConfirmTexts = "OnConfirmButtonClicked";
  static constexpr const char* kClosePopup = "Close";
};

struct ChangeNicknameControls {
  static constexpr const char* kCost = "Cost";
  static constexpr const char* kNickname = "Nickname";
  static constexpr const char* kChangeName = "ChangeName";
  static constexpr const char* kReroll = "Reroll";
  static constexpr const char* kRunes = "Runes";
  static constexpr const char* kClose = "Close";
  static constexpr const char* kFreeInfo = "FreeInfo";
  static constexpr const char* kSoftCurrency = "SoftCurrency";
  // The calls the buttons make on the popup.
  static constexpr const char* kChangeNickname = "OnChangeNameClicked";
  static constexpr const char* kRerollName = "OnRerollClicked";
  static constexpr const char* kOpenRunes = "OnRunesButtonClicked";
  static constexpr const char* kClosePopup = "Close";
};

void BuildInputAskerLayout(engine::Object& root);
void BuildChangeNicknameLayout(engine::Object& root);

}  // namespace account
