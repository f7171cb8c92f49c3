/*
 * Keeps the typed code in a hidden text field and mirrors it into a row of one-character cells.
 * Setup resets the popup and starts tasks that fit the number of cells to the code length and, if
 * asked for, place the resend button. Typing then runs from the ghost input's change event through
 * OnGhostInputChanged, which updates m_CurrentCode, to RefreshCells, which redraws the row.
 * Selecting a cell only moves the ghost's caret and focus, as the cells take no part in editing.
 * Confirming hands the code to the caller's check, whose answer either closes the popup or shows
 * an error and leaves it open.
 */
#include "account/ask_code/popup_ask_code_handler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "account/ask_code/ask_code_popup.h"
#include "core/slots/input_control.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/text/text_utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/palette.h"
#include "ui/kit/result_record.h"

namespace {

constexpr engine::Color kStatusColor = engine::Color::White();
constexpr engine::Color kErrorColor = ui::kit::palette::kErrorText;

// Counts characters, not bytes: a two-byte letter followed by a digit is three bytes long but has
// length 2. Caret positions and cell indices are compared with this count.
int Length(const std::string& text) { return static_cast<int>(engine::utf8::Decode(text).size()); }

// The label that shows a cell's character: the third child of the cell's
// first child.
engine::Label* CellLabel(engine::Object& cell) {
  // The child counts are checked first, so a cell built differently yields null, and callers then
  // simply leave its style alone.
  if (cell.ChildCount() == 0) return nullptr;
  const engine::Object& first = cell.Child(0);
  if (first.ChildCount() < 3) return nullptr;
  return first.Child(2).Get<engine::Label>();
}

}  // namespace

// The layout's buttons call by these names, so a call missing here would leave its button without
// a target.
PopupAskCodeHandler::PopupAskCodeHandler(const PopupAskCodeServices& services) : PopupAskCodeServices(services) {
  using C = account::AskCodeControls;
  RegisterCall(C::kConfirmCode, &PopupAskCodeHandler::OnConfirmButtonClicked);
  RegisterCall(C::kResendCode, &PopupAskCodeHandler::OnResendClicked);
  RegisterCall(C::kClosePopup, &PopupAskCodeHandler::Close);
}

void PopupAskCodeHandler::Setup(int codeLength, const std::string& message, const std::string& title,
                                ui::EnterCodeSuccess onSuccess, engine::ContentType contentType,
                                engine::FontStyles fontStyle, ui::EnterCodeExitCondition exitCondition,
                                ui::EnterCodeResend resendFunction) {
  m_ResendFunction = std::move(resendFunction);
  // The popup can be set up again after an earlier showing, so the button is hidden here and
  // returns only through MoveReloadButton, when this caller has a resend function.
  if (engine::Button* resend = m_ResendButton.Get()) resend->GetObject().SetActive(false);
  SetButtonsInteractable(true, true, true);

  if (engine::TextInput* ghost = m_GhostInput.Get()) {
    ghost->SetHideMobileInput(true);
    // One more than the code needs, so that a key typed into a full code still gets through.
    // OnGhostInputChanged then drops one character; with a limit of exactly codeLength, typing
    // could not overwrite anything.
    ghost->SetCharacterLimit(codeLength + 1);
    // Old listeners go first, since a second Setup would otherwise run the change handler twice
    // for each key.
    ghost->OnValueChanged().RemoveAllListeners();
    ghost->OnValueChanged().AddListener(engine::WhileAlive(*this, &PopupAskCodeHandler::OnGhostInputChanged));
    // Cleared without notifying, so that the reset does not run OnGhostInputChanged while the rest
    // of the state is still that of the last showing.
    ghost->SetTextWithoutNotify("");
  }
  m_CodeLength = codeLength;
  m_CellFontStyle = fontStyle;
  m_CurrentCode.clear();

  if (engine::Object* titleObject = m_Title.Get()) titleObject->SetActive(!title.empty());
  if (!title.empty()) {
    if (engine::Label* titleText = m_TitleText.Get()) titleText->SetText(title);
  }

  for (const auto& cell : m_InputCells) {
    if (engine::TextInput* input = cell.Get()) input->SetTextWithoutNotify("");
  }
  // Cells are reused between showings, and only the difference is made or removed: going from 6 to
  // 4 removes two, going from 4 to 6 adds two.
  const int cells = static_cast<int>(m_InputCells.size());
  if (cells < codeLength) {
    engine::StartTask(*this, AddCellsRoutine(codeLength, contentType, fontStyle));
  } else if (cells > codeLength) {
    engine::StartTask(*this, RemoveCellsRoutine(codeLength, contentType, fontStyle));
  }

  m_ExitCondition = std::move(exitCondition);
  if (engine::Label* error = m_ErrorText.Get()) error->SetText("");
  if (engine::Label* text = m_Message.Get()) text->SetText(message);
  m_OnSuccess = std::move(onSuccess);

  if (m_ResendFunction) engine::StartTask(*this, MoveReloadButton());
}

engine::Task PopupAskCodeHandler::AddCellsRoutine(int codeLength, engine::ContentType contentType,
                                                  engine::FontStyles fontStyle) {
  co_await engine::EndOfFrame();
  engine::Object* cellTemplate = m_CellTemplate.Get();
  engine::Object* container = m_InputContainer.Get();
  if (cellTemplate == nullptr || container == nullptr) co_return;
  // The size is read again on each turn, so if two such tasks overlap, the second adds only what
  // the first left short.
  while (static_cast<int>(m_InputCells.size()) < codeLength) {
    engine::Object& cell = GetEngine().Instantiate(*cellTemplate, container);
    cell.SetActive(true);
    // The number is taken before the cell is stored, so the first cell is Cell0 and the names
    // match the indices.
    cell.SetName(account::AskCodeControls::kCell + std::to_string(m_InputCells.size()));
    m_InputCells.emplace_back(cell.Get<engine::TextInput>());
  }
  RewireCells(contentType, fontStyle);
}

engine::Task PopupAskCodeHandler::RemoveCellsRoutine(int codeLength, engine::ContentType contentType,
                                                     engine::FontStyles fontStyle) {
  co_await engine::EndOfFrame();
  // A negative length is raised to 0 before the cast; cast directly it would become a huge
  // unsigned number and no cell would be removed.
  const auto from = static_cast<std::size_t>(std::max(codeLength, 0));
  for (std::size_t i = from; i < m_InputCells.size(); ++i) {
    // The objects are destroyed before the list is cut, because the list is what leads to them.
    // With 6 cells and a length of 4, cells 4 and 5 go.
    if (engine::TextInput* input = m_InputCells[i].Get()) GetEngine().Destroy(input->GetObject());
  }
  if (m_InputCells.size() > from) m_InputCells.resize(from);
  RewireCells(contentType, fontStyle);
}

// Runs after the number of cells has changed and prepares old and new cells alike. Each cell ends
// up with one select listener and no change listener, so writing to a cell never feeds back into
// the code.
void PopupAskCodeHandler::RewireCells(engine::ContentType contentType, engine::FontStyles fontStyle) {
  m_CellTexts.clear();
  for (std::size_t i = 0; i < m_InputCells.size(); ++i) {
    engine::TextInput* input = m_InputCells[i].Get();
    if (input == nullptr) continue;
    input->SetTextWithoutNotify("");
    input->OnValueChanged().RemoveAllListeners();
    input->OnSelect().RemoveAllListeners();
    input->SetContentType(contentType);
    engine::Label* label = CellLabel(input->GetObject());
    m_CellTexts.emplace_back(label);
    if (label != nullptr) label->SetStyles(fontStyle);
    // Copied into the listener by value, so each cell reports its own position and not the loop's
    // last one.
    const int index = static_cast<int>(i);
    input->OnSelect().AddListener(engine::WhileAlive(
        *this, [index](PopupAskCodeHandler& popup, const std::string&) { popup.OnCellSelected(index); }));
  }
}

// Takes over the ghost's text after an edit. Shorter text is a deletion and is accepted as it is;
// otherwise the text may be one character too long and is cut back to m_CodeLength.
void PopupAskCodeHandler::OnGhostInputChanged(const std::string& text) {
  engine::TextInput* ghost = m_GhostInput.Get();
  if (ghost == nullptr) return;
  if (Length(text) < Length(m_CurrentCode)) {
    ghost->SetTextWithoutNotify(text);
    m_CurrentCode = text;
  } else {
    std::u32string code = engine::utf8::Decode(text);
    if (static_cast<int>(code.size()) > m_CodeLength) {
      // One character over, the most the limit lets through: inside the
      // code the one after the caret goes (typing overwrites), at the end
      // the one just typed.
      const int caret = ghost->CaretPosition();
      const int size = static_cast<int>(code.size());
      // With length 4, typing X at the start of 1234 gives X1234 with the caret at 1; index 1 is
      // removed and X234 remains. Typing 5 at the end gives 12345 with the caret at 5, which is
      // not below the size, so index 4 is removed and 1234 remains.
      const int remove = caret < size ? caret : caret - 1;
      if (remove >= 0 && remove < size) code.erase(static_cast<std::size_t>(remove), 1);
    }
    m_CurrentCode = engine::utf8::Encode(code);
    // The caret is read before the text is written back and set again afterwards, so that typing
    // continues from the same place.
    const int caret = ghost->CaretPosition();
    ghost->SetTextWithoutNotify(m_CurrentCode);
    ghost->SetCaretPosition(caret);
  }
  RefreshCells();
}

// Redraws the whole row from m_CurrentCode and the ghost's caret. With four cells, the code 12 and
// the caret at 2, the row shows 1, 2, the caret mark and an empty cell; with the caret at 1, the 2
// is underlined and no mark appears.
void PopupAskCodeHandler::RefreshCells() {
  const engine::TextInput* ghost = m_GhostInput.Get();
  const int caret = ghost != nullptr ? ghost->CaretPosition() : 0;
  const std::u32string code = engine::utf8::Decode(m_CurrentCode);
  const int length = static_cast<int>(code.size());
  for (std::size_t i = 0; i < m_InputCells.size(); ++i) {
    engine::TextInput* input = m_InputCells[i].Get();
    engine::Label* label = i < m_CellTexts.size() ? m_CellTexts[i].Get() : nullptr;
    const int index = static_cast<int>(i);
    const bool holdsCharacter = index < length;
    const bool isCaret = index == caret;
    // A space under the caret also gets the mark, since an underlined blank would be hard to see
    // as the current position.
    const bool placeholder = isCaret && (!holdsCharacter || code[i] == U' ');
    const std::string text = placeholder      ? std::string(kCaret)
                             : holdsCharacter ? engine::utf8::Encode(std::u32string_view(code).substr(i, 1))
                                              : std::string();
    const engine::FontStyles style =
        isCaret && !placeholder ? m_CellFontStyle | engine::FontStyles::Underline : m_CellFontStyle;
    // Written without notifying, as this is output only and no edit by the player.
    if (input != nullptr) input->SetTextWithoutNotify(text);
    if (label != nullptr) label->SetStyles(style);
  }
}

void PopupAskCodeHandler::OnCellSelected(int index) {
  const int length = Length(m_CurrentCode);
  // A filled cell is targeted directly, while an empty one leads to the first free position, so no
  // gap can arise. With 2 of 6 characters typed, selecting cell 5 targets 2 and selecting cell 1
  // targets 1.
  const int target = index < length ? index : std::min(m_CodeLength - 1, length);
  engine::StartTask(*this, FocusCellRoutine(target));
  if (engine::TextInput* ghost = m_GhostInput.Get()) ghost->SetCaretPosition(target);
}

engine::Task PopupAskCodeHandler::FocusCellRoutine(int position) {
  // Focus moves at the end of the frame, after the selected cell has finished taking it; the ghost
  // needs it back to receive the keys.
  co_await engine::EndOfFrame();
  engine::TextInput* ghost = m_GhostInput.Get();
  if (ghost == nullptr) co_return;
  ghost->Activate();
  // The next typed character replaces the one at the target.
  ghost->SetSelection(position, position + 1);
  RefreshCells();
}

engine::Task PopupAskCodeHandler::MoveReloadButton() {
  // Setup's cell tasks run at the end of its frame, so after two frames the last cell of the new
  // row exists and can be measured.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  engine::Button* resend = m_ResendButton.Get();
  // Without a last cell there is nothing to stand beside, and the button stays hidden.
  if (resend == nullptr || m_InputCells.empty()) co_return;
  const engine::TextInput* last = m_InputCells.back().Get();
  if (last == nullptr) co_return;
  // The cells made this frame are placed first.
  GetEngine().Facility<engine::LayoutRebuilder>().RebuildQueued();
  engine::Vec3 target = last->GetObject().GetTransform().Position();
  target.x += kResendButtonOffset;
  engine::Object& button = resend->GetObject();
  if (engine::RectNode* node = button.Get<engine::RectNode>()) {
    // A laid-out control keeps its place through its anchored position.
    const engine::Vec3 now = button.GetTransform().Position();
    // The anchored position is shifted by the distance still to go: if the last cell is at x 300,
    // the target is 410, and a button now at 0 has its anchored x raised by 410.
    node->SetAnchoredPosition(node->AnchoredPosition() + engine::Vec2{target.x - now.x, target.y - now.y});
  } else {
    button.GetTransform().SetPosition(target);
  }
  // Shown last, so that it never appears at its old place.
  button.SetActive(true);
}

std::string PopupAskCodeHandler::CellsCode() const {
  std::string code;
  for (const auto& cell : m_InputCells) {
    if (const engine::TextInput* input = cell.Get()) code += input->Text();
  }
  return code;
}

void PopupAskCodeHandler::OnConfirmButtonClicked() {
  // Input stays blocked until the check answers, so the code cannot change or be sent twice in
  // between. Each way out of the confirmation has to lift the block again.
  BlockInput(true);
  ShowStatus(GameUtils::GetTranslationOrTerm("POPUPS/TID_WAITING_SERVER"), false);
  const std::string code = CellsCode();
  // With a check the popup stays open and OnExitCondition finishes the work later; without one the
  // code is accepted at once.
  if (m_ExitCondition) {
    m_ExitCondition(engine::WhileAlive(*this, &PopupAskCodeHandler::OnExitCondition), code);
    return;
  }
  if (m_OnSuccess) m_OnSuccess(code);
  BlockInput(false);
  ClosePopup(false, true);
}

void PopupAskCodeHandler::OnExitCondition(const std::string& error) {
  if (engine::Label* text = m_ErrorText.Get()) text->SetColor(kErrorColor);
  if (error.empty()) {
    const std::string code = CellsCode();
    // The caller receives the code before the popup closes, and the block is lifted in either
    // outcome.
    if (m_OnSuccess) m_OnSuccess(code);
    BlockInput(false);
    ClosePopup(false, true);
    return;
  }
  if (engine::Label* text = m_ErrorText.Get()) text->SetText(error);
  BlockInput(false);
}

// The function is passed by value, so the running task keeps its own copy even if a new Setup
// replaces the member.
void PopupAskCodeHandler::OnResendClicked() { engine::StartTask(*this, ResendRoutine(m_ResendFunction)); }

engine::Task PopupAskCodeHandler::ResendRoutine(ui::EnterCodeResend resendFunction) {
  if (engine::Label* text = m_ErrorText.Get()) text->SetText("");
  // All three buttons are off until the answer arrives, which prevents a second request and a
  // confirmation of the old code meanwhile.
  SetButtonsInteractable(false, false, false);
  // Shared ownership lets the record be filled by an answer that comes in a later frame; the task
  // only polls it.
  auto held = std::make_shared<ui::kit::ResultRecord>();
  if (resendFunction) resendFunction(ui::kit::RecordInto(held));
  co_await engine::While([&held] { return !held->Answered(); });
  if (held->code == BackendResponseCode::BAD_REQUEST) {
    SetButtonsInteractable(true, true, false);
    ShowStatus(GameUtils::GetTranslationOrTerm("LOGIN/TID_2FA_RESENT"), false);
    co_await engine::Seconds(kResendPause);
    SetButtonsInteractable(true, true, true);
  } else {
    ShowStatus(held->text, true);
    SetButtonsInteractable(false, false, true);
  }
}

bool PopupAskCodeHandler::ClosePopup(bool byManager, bool runDefault) {
  // Undoes what Setup switched on for the ghost input, before the base class does the actual
  // closing.
  if (engine::TextInput* ghost = m_GhostInput.Get()) ghost->SetHideMobileInput(false);
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

ui::PopupTexts PopupAskCodeHandler::ShownTexts() const {
  // The code itself stays out of the journal.
  ui::PopupTexts texts;
  // Setup hides an empty title but leaves the label's old text in place, so the label counts only
  // while the title object is active.
  if (const engine::Object* title = m_Title.Get(); title != nullptr && title->ActiveSelf()) {
    if (const engine::Label* l = m_TitleText.Get()) texts.title = l->Text();
  }
  if (const engine::Label* l = m_Message.Get()) texts.text = l->Text();
  return texts;
}

// The arguments go in the order cancel, accept, resend.
void PopupAskCodeHandler::SetButtonsInteractable(bool cancel, bool accept, bool resend) {
  if (engine::Button* b = m_CancelButton.Get()) b->SetInteractable(cancel);
  if (engine::Button* b = m_AcceptButton.Get()) b->SetInteractable(accept);
  if (engine::Button* b = m_ResendButton.Get()) b->SetInteractable(resend);
}

void PopupAskCodeHandler::ShowStatus(const std::string& text, bool error) {
  engine::Label* label = m_ErrorText.Get();
  if (label == nullptr) return;
  // The colour is set with each message because the same label shows both progress and errors, and
  // would otherwise keep the last one's colour.
  label->SetColor(error ? kErrorColor : kStatusColor);
  label->SetText(text);
}

void PopupAskCodeHandler::BlockInput(bool block) {
  // Without a seated input control this does nothing, and the popup's own logic runs on unchanged.
  if (InputControl* input = ui::kit::Seated(m_Input)) input->BlockInput(block);
}
