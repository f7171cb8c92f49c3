// The code-entry popup's layout: title, message, the cell row built from a
// hidden cell template, the ghost input, the status line and the accept,
// cancel and resend buttons. Its control names, which the layout, the
// handler, the tests and the input scripts share, and the calls its
// buttons make.
#pragma once

namespace engine {
class Object;
}  // namespace engine

struct PopupAskCodeServices;

namespace account {

struct AskCodeControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kMessage = "Message";
  static constexpr const char* kCells = "Cells";
  static constexpr const char* kCellTemplate = "CellTemplate";
  // A cell made from the template is "Cell" and its index ("Cell0" …).
  static constexpr const char* kCell = "Cell";
  static constexpr const char* kGhostInput = "GhostInput";
  static constexpr const char* kStatus = "Status";
  static constexpr const char* kAccept = "Accept";
  static constexpr const char* kCancel = "Cancel";
  static constexpr const char* kResend = "Resend";
  // The calls the buttons make on the popup.
  static constexpr const char* kConfirmCode = "OnConfirmButtonClicked";
  static constexpr const char* kResendCode = "OnResendClicked";
  static constexpr const char* kClosePopup = "Close";
};

// The popup on `root`, its handler handed `services`.
void BuildAskCodeLayout(engine::Object& root, const PopupAskCodeServices& services);

}  // namespace account
