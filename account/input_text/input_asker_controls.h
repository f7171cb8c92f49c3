// The text-input popup's control names, which its layout, its handler, the
// tests and the input scripts share, and the calls its buttons make.
#pragma once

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

}  // namespace account
