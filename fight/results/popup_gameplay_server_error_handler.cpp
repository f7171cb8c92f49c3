/*
 * Keeps a server error on screen behind one gate: ClosePopup refuses to close while m_CloseAllowed
 * is false. Setup shuts the gate for a new error, and the two buttons and ForceClose open it just
 * before they close. The layout function creates the handler and binds the handles that Setup and
 * ShownTexts use, so it has to run before Setup for the text and the retry button to follow the
 * caller's values.
 */
#include "fight/results/popup_gameplay_server_error_handler.h"

#include <utility>

#include "core/text/translation.h"
#include "core/utils/scene_checks.h"
#include "fight/links/fight_controller_links.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_layouts.h"

namespace fight {

PopupGameplayServerErrorHandler::PopupGameplayServerErrorHandler(const PopupGameplayServerErrorServices& services)
    : PopupGameplayServerErrorServices(services) {
  // The layout hands these same names to its buttons, and a press finds its method by them, so
  // both places must use the same constants.
  RegisterCall(GameplayServerErrorControls::kRetry, &PopupGameplayServerErrorHandler::OnRetryClicked);
  RegisterCall(GameplayServerErrorControls::kLeave, &PopupGameplayServerErrorHandler::OnLeaveClicked);
}

void PopupGameplayServerErrorHandler::Setup(const std::string& text, std::function<void()> retry) {
  m_CloseAllowed = false;
  ui::kit::SetText(m_TextError, text);
  m_RetryAction = std::move(retry);
  // An empty function converts to false, so a caller that passes no action gets a popup with only
  // the leave button.
  ui::kit::SetShown(m_ButtonRetry, static_cast<bool>(m_RetryAction));
}

void PopupGameplayServerErrorHandler::OnRetryClicked() {
  if (!m_RetryAction) return;
  // Set before the action runs, not after. If the action shows this popup again, Setup clears the
  // flag, the close below is refused and the new error stays visible.
  m_CloseAllowed = true;
  // The action may show this popup again; it runs on its own copy.
  const std::function<void()> retry = m_RetryAction;
  retry();
  Close();
}

void PopupGameplayServerErrorHandler::OnLeaveClicked() {
  m_CloseAllowed = true;
  // Only a loaded gameplay scene with a seated fight has a way back to the menus to start;
  // otherwise leaving just closes the popup.
  if (GameUtils::IsGameplaySceneLoaded()) {
    if (FightControllerLinks* game = ui::kit::Seated(m_Fight)) game->ProcessBackToMenuCoroutine();
  }
  Close();
}

void PopupGameplayServerErrorHandler::ForceClose() {
  m_CloseAllowed = true;
  Close();
}

bool PopupGameplayServerErrorHandler::ClosePopup(bool /*fromRegistry*/, bool /*requested*/) {
  if (!m_CloseAllowed) return false;
  // The base gets false for both arguments whatever the caller passed, so once the gate is open
  // the kind of request makes no difference.
  return ui::PopupHandler::ClosePopup(false, false);
}

ui::PopupTexts PopupGameplayServerErrorHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* text = m_TextError.Get()) texts.text = text->Text();
  // The buttons shown, as their captions read.
  const engine::Object* retry = m_ButtonRetry.Get();
  if (retry != nullptr && retry->ActiveSelf()) texts.buttons.push_back(ui::kit::LabelOf(retry->Get<engine::Button>()));
  if (m_LeaveButton.Get() != nullptr) texts.buttons.push_back(ui::kit::LabelOf(m_LeaveButton));
  return texts;
}

void BuildGameplayServerErrorLayout(engine::Object& root, const PopupGameplayServerErrorServices& services) {
  using C = GameplayServerErrorControls;
  namespace kit = ui::kit;
  ui::BuildPopupWindow(root);
  auto& h = root.Add<PopupGameplayServerErrorHandler>(services);
  h.m_PopupType = ui::PopupKind::GAMEPLAY_SERVER_ERROR;
  kit::Label(root, "ServerErrorTitle", "POPUPS/TID_TEXT_ERROR", {0.0f, 200.0f}, {800.0f, 90.0f})
      .SetAlignment(engine::TextAlign::Center);
  engine::Label& text = kit::Label(root, C::kText, "", {0.0f, 40.0f}, {800.0f, 200.0f});
  text.SetAlignment(engine::TextAlign::Center);
  h.m_TextError = &text;
  h.m_ButtonRetry =
      &kit::Button(root, C::kRetry, "POPUPS/TID_TEXT_RETRY", {-180.0f, -200.0f}, {300.0f, 90.0f}, h, C::kRetry)
           .GetObject();
  h.m_LeaveButton = &kit::Button(root, C::kLeave, "POPUPS/TID_LEAVE", {180.0f, -200.0f}, {300.0f, 90.0f}, h, C::kLeave);
}

}  // namespace fight
