/*
 * Covers a backend action with a message that cannot be dismissed until the action answers. Setup
 * puts the waiting state in place and hands the action OnActionDone as its callback; OnActionDone
 * then closes the popup and its parent, or turns the message into an error with two buttons.
 * m_ActionRunning ties these steps together: ClosePopup refuses while it is set, so it has to be
 * cleared before a close can work.
 */
#include "ui/popups/popup_blocker_handler.h"

#include <utility>

#include "core/errors/error_texts.h"
#include "core/slots/input_control.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "ui/kit/controls.h"

namespace ui {

namespace {

using ui::kit::SetShown;

}  // namespace

PopupBlockerHandler::PopupBlockerHandler(const PopupBlockerServices& services) : PopupBlockerServices(services) {
  RegisterCall("PrimaryButtonClick", &PopupBlockerHandler::PrimaryButtonClick);
  RegisterCall("SecondaryButtonClick", &PopupBlockerHandler::SecondaryButtonClick);
}

void PopupBlockerHandler::BlockInput(bool block) {
  if (InputControl* input = ui::kit::Seated(m_Input)) input->BlockInput(block);
}

void PopupBlockerHandler::ShowMessage(const std::string& message) {
  if (engine::Label* text = m_Text.Get()) text->SetText(message);
}

void PopupBlockerHandler::Setup(const std::string& message, Action action, std::function<void()> secondaryAction,
                                PopupHandler* parentPopup) {
  m_ActionRunning = true;
  m_SecondaryAction = std::move(secondaryAction);
  m_ParentPopup = parentPopup;
  ShowMessage(message);
  SetShown(m_PrimaryButton, false);
  SetShown(m_SecondaryButton, false);
  GetObject().SetActive(true);
  BlockInput(true);
  // The action comes last because it may answer before it returns. Were the popup activated after
  // this call, an immediate success would close it first and then show it again.
  if (action) action(engine::WhileAlive(*this, &PopupBlockerHandler::OnActionDone));
}

void PopupBlockerHandler::OnActionDone(BackendResponseCode code) {
  m_ActionRunning = false;
  BlockInput(false);
  // Only SUCCESS closes the popup by itself. Other codes, SUCCESS_LINK among them, take the error
  // path below.
  if (code == BackendResponseCode::SUCCESS) {
    ClosePopup(false, true);
    if (PopupHandler* parent = m_ParentPopup.Get()) parent->ClosePopup(false, true);
    return;
  }
  ShowMessage(GameUtils::GetErrorText(code));
  SetShown(m_PrimaryButton, true);
  if (engine::Label* l = m_TextPrimaryButton.Get()) l->SetText(GameUtils::GetTranslationOrTerm("MISC/TID_OK"));
  SetShown(m_SecondaryButton, true);
  if (engine::Label* l = m_TextSecondaryButton.Get())
    l->SetText(GameUtils::GetTranslationOrTerm("MISC/TID_CLOSE_ANYWAY"));
}

void PopupBlockerHandler::PrimaryButtonClick() { ClosePopup(false, true); }

void PopupBlockerHandler::SecondaryButtonClick() {
  // The popup closes before the secondary action runs, so that action already finds it gone; the
  // parent closes after it.
  ClosePopup(false, true);
  if (m_SecondaryAction) m_SecondaryAction();
  if (PopupHandler* parent = m_ParentPopup.Get()) parent->ClosePopup(false, true);
}

bool PopupBlockerHandler::ClosePopup(bool byManager, bool /*runDefault*/) {
  // Returning false tells the caller that nothing was closed, which is how the back key is refused
  // during the action.
  if (m_ActionRunning) return false;
  return PopupHandler::ClosePopup(byManager, true);
}

PopupTexts PopupBlockerHandler::ShownTexts() const {
  PopupTexts texts;
  if (const engine::Label* l = m_Text.Get()) texts.text = l->Text();
  // The address of the handle picks the matching label. A hidden button adds no text, so the list
  // stays empty while the action runs.
  for (const auto* pair : {&m_PrimaryButton, &m_SecondaryButton}) {
    const engine::Object* button = pair->Get();
    const engine::Label* label = pair == &m_PrimaryButton ? m_TextPrimaryButton.Get() : m_TextSecondaryButton.Get();
    if (button != nullptr && button->ActiveSelf() && label != nullptr) texts.buttons.push_back(label->Text());
  }
  return texts;
}

}  // namespace ui
