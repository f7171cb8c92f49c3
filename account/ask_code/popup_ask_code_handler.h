// `PopupAskCodeHandler` (kind ASK_CODE): asks for a short code of fixed
// length, one visible cell per character. Typing goes into one hidden
// field (the ghost input) that holds the whole code; the cells only show
// it, the character at the caret underlined. An optional resend button asks
// the caller for a new code, with a five-second pause after a successful
// resend. The caller supplies the texts, the length and content type and
// the callbacks that check, receive and resend the code; the popup makes no
// backend call of its own and keeps the typed code out of every log.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/enter_code_popup.h"
#include "ui/popups/popup_handler.h"

class InputControl;

namespace engine {
class Button;
class Object;
}  // namespace engine

// What the popup uses of the rest of the game, handed in by its
// registration (the accounts layer's `RegisterManagers`).
struct PopupAskCodeServices : ui::kit::Services<PopupAskCodeServices> {
  // The input, blocked while a code or a resend is sent.
  Slot<InputControl>* m_Input = nullptr;
};

// The handles of `PopupAskCodeHandler` its layout binds, in one value the
// compiler copies.
struct PopupAskCodeRefs : ui::kit::Refs<PopupAskCodeRefs> {
  engine::Ref<engine::Object> m_InputContainer;
  engine::Ref<engine::Label> m_ErrorText;
  // An object with an input field; the label that shows the cell's
  // character is the third child of its first child.
  engine::Ref<engine::Object> m_CellTemplate;
  engine::Ref<engine::Label> m_Message;
  engine::Ref<engine::Object> m_Title;
  engine::Ref<engine::Label> m_TitleText;
  engine::Ref<engine::TextInput> m_GhostInput;
  engine::Ref<engine::Button> m_ResendButton;
  engine::Ref<engine::Button> m_AcceptButton;
  engine::Ref<engine::Button> m_CancelButton;
};

class PopupAskCodeHandler : public ui::PopupHandler, public PopupAskCodeRefs, public PopupAskCodeServices {
 public:
  static constexpr float kResendPause = 5.0f;
  static constexpr float kResendButtonOffset = 110.0f;
  static constexpr const char* kCaret = "_";

  std::vector<engine::Ref<engine::TextInput>> m_InputCells;
  ui::EnterCodeSuccess m_OnSuccess;
  ui::EnterCodeExitCondition m_ExitCondition;
  std::vector<engine::Ref<engine::Label>> m_CellTexts;
  std::string m_CurrentCode;
  int m_CodeLength = 0;
  engine::FontStyles m_CellFontStyle = engine::FontStyles::Normal;
  ui::EnterCodeResend m_ResendFunction;

  // Registers the buttons' calls ("OnConfirmButtonClicked",
  // "OnResendClicked", "Close"); a copy keeps them.
  explicit PopupAskCodeHandler(const PopupAskCodeServices& services = {});

  void Setup(int codeLength, const std::string& message, const std::string& title, ui::EnterCodeSuccess onSuccess,
             engine::ContentType contentType, engine::FontStyles fontStyle, ui::EnterCodeExitCondition exitCondition,
             ui::EnterCodeResend resendFunction);
  void OnConfirmButtonClicked();
  void OnResendClicked();
  // The answer handed to the caller's check: empty accepts the code.
  void OnExitCondition(const std::string& error);

  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;

  // What the cells show, joined in cell order.
  std::string CellsCode() const;

 private:
  void OnGhostInputChanged(const std::string& text);
  void RefreshCells();
  void OnCellSelected(int index);
  engine::Task AddCellsRoutine(int codeLength, engine::ContentType contentType, engine::FontStyles fontStyle);
  engine::Task RemoveCellsRoutine(int codeLength, engine::ContentType contentType, engine::FontStyles fontStyle);
  void RewireCells(engine::ContentType contentType, engine::FontStyles fontStyle);
  engine::Task FocusCellRoutine(int position);
  engine::Task MoveReloadButton();
  engine::Task ResendRoutine(ui::EnterCodeResend resendFunction);
  void SetButtonsInteractable(bool cancel, bool accept, bool resend);
  void ShowStatus(const std::string& text, bool error);
  void BlockInput(bool block);
};
