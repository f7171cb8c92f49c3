/*
 * Runs the account popup: it shows the current player, switches between four panels and starts the
 * log-in, link and sign-up tasks. A button or key starts a task through Run, which blocks the
 * input with SetBusy, gets a LoginManager from Sequences and waits for the session or the sequence
 * to report a code. OnTolkLoginResult and RegisterRoutine turn that code into a message, a
 * confirmation or a close. Each path that ends a task has to lift the block again. When the popup
 * is disabled, or none of its tasks is running, the controller it created is destroyed.
 */
#include "account/account_popup/popup_account_handler.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "account/account_popup/account_popup_layout.h"
#include "account/account_popup/home_reset.h"
#include "account/login/login_manager.h"
#include "account/session/persistent_auth_manager.h"
#include "content/defs/avatar_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/errors/error_texts.h"
#include "core/slots/input_control.h"
#include "core/text/level_text.h"
#include "core/text/translation.h"
#include "engine/core/while_alive.h"
#include "model/player/player_data.h"
#include "ui/kit/controls.h"
#include "ui/kit/funnel.h"
#include "ui/kit/result_record.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/animation/ui_animation_manager.h"

namespace account {

using ui::kit::TrackStep;
using ui::kit::TrackStepError;

namespace {

using ui::kit::SetInteractable;
using ui::kit::SetShown;
using ui::kit::SetText;

using Panel = PopupAccountHandler::AccountPanel;

// Guards the index into SetPanelActive's table: 3 passes, while -1 and 4 do not. A new panel needs
// both this bound and that table extended.
bool IsPanel(Panel panel) {
  const auto value = static_cast<std::int32_t>(panel);
  return value >= 0 && value <= 3;
}

const AvatarDef* FindAvatar(const std::string& id) { return GameUtils::GameData().FindAvatarById(id); }

}  // namespace

// The layout's buttons reach these methods by name, so each one is registered under the same
// constant its button was given.
PopupAccountHandler::PopupAccountHandler(const PopupAccountServices& services) : PopupAccountServices(services) {
  using C = AccountPopupControls;
  RegisterCall(C::kOpenLogLink, &PopupAccountHandler::SetPanelLogin);
  RegisterCall(C::kOpenRegister, &PopupAccountHandler::SetPanelRegister);
  RegisterCall(C::kBackToAccount, &PopupAccountHandler::ShowAccountPanel);
  RegisterCall(C::kLinkOrLogIn, &PopupAccountHandler::OnLinkButtonClicked);
  RegisterCall(C::kSignUp, &PopupAccountHandler::OnRegisterButtonClicked);
  RegisterCall(C::kLogOut, &PopupAccountHandler::Logout);
  RegisterCall(C::kClosePopup, &PopupAccountHandler::Close);
}

void PopupAccountHandler::OnEnabled() { Setup(); }

// With no task running, an empty list included, the sequences' host is destroyed. Code that calls
// Sequences outside a running task therefore has to start its task before the next update, or it
// loses the controller.
void PopupAccountHandler::OnUpdate() {
  if (sequencesHost_.Get() != nullptr &&
      std::none_of(tasks_.begin(), tasks_.end(), [](const engine::TaskHandle& t) { return t.IsRunning(); }))
    ReleaseSequences();
}

// The popup's tasks stop with it.
void PopupAccountHandler::OnDisabled() { ReleaseSequences(); }

// Finished handles are dropped at each start, so the list does not grow with repeated attempts.
void PopupAccountHandler::Run(engine::Task task) {
  std::erase_if(tasks_, [](const engine::TaskHandle& t) { return t.IsDone(); });
  tasks_.push_back(engine::StartTask(*this, std::move(task)));
}

// The log-in scene's controller comes first; only without one is a controller created on a child
// object of this popup. That one is destroyed by ReleaseSequences, so the pointer must not be kept
// beyond the task that uses it.
LoginManager* PopupAccountHandler::Sequences() {
  if (LoginManager* login = ui::kit::Seated(m_LoginScene)) return login;
  engine::Object& host = GetEngine().CreateObject("LoginSequences", &GetObject());
  LoginManager& login = host.Add<LoginManager>();
  // It is no log-in controller for the keys: they stay this popup's.
  if (m_LoginController != nullptr && m_LoginController->Get() == &login) m_LoginController->Clear();
  sequencesHost_ = &host;
  return &login;
}

void PopupAccountHandler::ReleaseSequences() {
  // Gone before a log-in scene loads its own controller.
  if (engine::Object* host = sequencesHost_.Get()) engine::Destroy(*host);
  sequencesHost_ = nullptr;
  tasks_.clear();
}

void PopupAccountHandler::Setup() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  // Without a player the popup falls back to the guest panel, and the avatar, name and level keep
  // what they showed before.
  m_IsTolkAccount = player != nullptr && player->IsTolk();
  if (player != nullptr) {
    // An unset or unknown avatar id gives a null sprite, which replaces the picture of the
    // previous player.
    const AvatarDef* avatar = player->m_AvatarId ? FindAvatar(*player->m_AvatarId) : nullptr;
    if (engine::Image* image = m_ImagePlayerAvatar.Get())
      image->SetSprite(avatar != nullptr ? avatar->m_Image : nullptr);
    SetText(m_TextPlayerName, player->GetDisplayName(false));
    SetText(m_TextPlayerLevel, GameUtils::LevelText(player->m_Level));
  }
  const Panel shown = m_IsTolkAccount ? Panel::LOGGED_TOLK : Panel::LOGGED_GUEST;
  // All four panels are set, whichever was left open at the last close; SetPanel would hide only
  // the current one.
  for (const Panel panel : {Panel::LOGGED_GUEST, Panel::LOGGED_TOLK, Panel::LOG_LINK, Panel::REGISTER})
    SetPanelActive(panel, panel == shown);
  m_CurrentPanel = shown;
  // The section is only ever turned on here. It can stay on for a later guest, who does not see it
  // because its parent, the Tolk panel, is hidden.
  if (m_IsTolkAccount) SetShown(m_SwapAccountSection, true);
}

// The current panel is updated before the messages are cleared, because SetErrorText decides by
// it. Going from LOG_LINK to LOGGED_TOLK thus leaves the old text on the hidden labels, and
// opening LOG_LINK again clears it.
void PopupAccountHandler::SetPanel(AccountPanel panel) {
  SetPanelActive(m_CurrentPanel, false);
  SetPanelActive(panel, true);
  m_CurrentPanel = panel;
  SetErrorText(std::string(), false);
}

void PopupAccountHandler::SetPanelActive(AccountPanel panel, bool active) {
  // In the order of the panel values.
  const engine::Ref<engine::Object>* panels[] = {&m_PanelLoggedGuest, &m_PanelLoggedTolk, &m_PanelLogLink,
                                                 &m_PanelRegister};
  if (IsPanel(panel)) SetShown(*panels[static_cast<std::size_t>(panel)], active);
}

void PopupAccountHandler::SetErrorText(const std::string& text, bool isError) {
  // The Tolk panel never shows a message.
  if (m_CurrentPanel == Panel::LOGGED_TOLK || !IsPanel(m_CurrentPanel)) return;
  for (const engine::Ref<engine::Label>* ref : {&m_TextErrorLink, &m_TextErrorRegister}) {
    if (engine::Label* label = ref->Get()) {
      label->SetColor(isError ? kErrorColor : kMessageColor);
      label->SetText(text);
    }
  }
}

// The buttons switched depend on the panel current at the time of the call, so lift the block
// before changing panels. Blocking on LOG_LINK and releasing on REGISTER would leave the log-in
// and close buttons not interactable.
void PopupAccountHandler::SetBusy(bool busy) {
  if (engine::Button* close = m_CloseButton.Get()) close->SetEnabled(!busy);
  switch (m_CurrentPanel) {
    case Panel::LOGGED_GUEST:
    case Panel::LOGGED_TOLK:
      SetInteractable(m_CloseButton, !busy);
      SetInteractable(m_LoginButton, !busy);
      break;
    case Panel::LOG_LINK:
      SetInteractable(m_LoginButton, !busy);
      SetInteractable(m_CloseButton, !busy);
      break;
    case Panel::REGISTER:
      break;
  }
  if (InputControl* input = ui::kit::Seated(m_Input)) input->BlockInput(busy);
}

// DISPLAY_MESSAGE is treated as progress: it may change the text but leaves the block as it is,
// while every other code ends the block. An empty text keeps the earlier message, except for an
// error, which then shows the standard text of its code.
void PopupAccountHandler::ShowResult(BackendResponseCode code, const std::string& text) {
  switch (code) {
    case BackendResponseCode::DISPLAY_MESSAGE:
      if (!text.empty()) SetErrorText(text, false);
      return;
    case BackendResponseCode::SUCCESS:
      if (!text.empty()) SetErrorText(text, false);
      SetBusy(false);
      return;
    default:
      SetErrorText(!text.empty() ? text : GameUtils::GetErrorText(code), true);
      SetBusy(false);
      return;
  }
}

void PopupAccountHandler::OnLinkButtonClicked() {
  SetErrorText(std::string(), false);
  Run(OnLoginClicked());
}

void PopupAccountHandler::OnRegisterButtonClicked() { Run(RegisterRoutine()); }

// The block goes on before the session is checked, so that a failure can go through the normal
// report. With no session, INTERNAL_ERROR and an empty text pass through OnTolkLoginResult to
// ShowResult, which shows that code's text and unblocks: the input sees true, then false.
engine::Task PopupAccountHandler::OnLoginClicked() {
  TrackStep("03a_LoginAccountTryTolk");
  SetBusy(true);
  PersistentAuthManager* session = m_Session;
  // The report of a log-in to an existing account comes from the player
  // load, after this task has ended: it reaches the popup only while it
  // lives.
  const LoginResultCallback onResult = engine::WhileAlive(*this, &PopupAccountHandler::OnTolkLoginResult);
  if (session == nullptr) {
    onResult(BackendResponseCode::INTERNAL_ERROR, std::string());
    co_return;
  }
  // The session's log-in runs the controller's sequences.
  Sequences();
  co_await session->CompleteLoginOrLinkTolk(onResult);
}

// May be called within the log-in task or after it has ended, so it depends on nothing from that
// task. The cases that close the popup unblock first, while the panel that was blocked is still
// the current one.
void PopupAccountHandler::OnTolkLoginResult(BackendResponseCode code, const std::string& text) {
  switch (code) {
    case BackendResponseCode::SUCCESS:
      // The session now plays the Tolk account's game account.
      TrackStep("03b_LoginAccountSuccessTolk");
      SetBusy(false);
      // The menus' assets go with the account that loaded them.
      if (m_Memory != nullptr) m_Memory->OnMenusUnload();
      ui::UIAnimationManager::ClearCommands();
      ForgetHomeProgress(ui::kit::Seated(m_Menus));
      ClosePopup(false, true);
      return;
    case BackendResponseCode::UNVERIFIED_EMAIL: {
      TrackStepError("03b_LoginAccountErrorTolk", code, text);
      SetBusy(false);
      LoginManager* login = Sequences();
      LoginResultCallback onReport = engine::WhileAlive(*this, &PopupAccountHandler::ShowResult);
      if (login == nullptr) {
        onReport(BackendResponseCode::INTERNAL_ERROR, std::string());
        return;
      }
      // This is a plain callback and cannot wait, so the verification runs as a task of its own.
      // Its reports go to ShowResult and not back here; a further UNVERIFIED_EMAIL is therefore
      // shown as an error instead of starting another prompt.
      Run(login->HandleAskVerification(std::move(onReport)));
      return;
    }
    case BackendResponseCode::SUCCESS_LINK: {
      // The guest account is now tied to the Tolk account.
      TrackStep("03b_LoginAccountSuccessLinkTolk");
      SetBusy(false);
      // Taken before the close, so that nothing after ClosePopup reads this popup's members. The
      // close comes first so that the confirmation appears after the account popup is gone.
      ui::PopupsManager* popups = m_Popups;
      ClosePopup(false, true);
      if (popups != nullptr)
        popups->ShowPopupConfirmation({.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_SUCCESS"),
                                       .text = GameUtils::GetTranslationOrTerm("POPUPS/TID_TOLK_ID_SUCCESSFUL_LINK"),
                                       .confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CONFIRM")});
      return;
    }
    case BackendResponseCode::DISPLAY_MESSAGE:
      ShowResult(code, text);
      return;
    default:
      TrackStepError("03b_LoginAccountErrorTolk", code, text);
      ShowResult(code, text);
      return;
  }
}

// Unlike the log-in, which acts on reports as they come, this waits for the sequence to end and
// then handles the one result held.
engine::Task PopupAccountHandler::RegisterRoutine() {
  TrackStep("02a_CreateAccountTolkTryEmPass");
  SetBusy(true);
  // Only the last report is acted on.
  auto held = std::make_shared<ui::kit::ResultRecord>();
  // Named, not a temporary of the awaited call: it must outlive the wait.
  const LoginResultCallback onReport = ui::kit::RecordInto(held);
  if (LoginManager* login = Sequences()) co_await login->SignUpTolk(onReport);
  switch (held->code) {
    case BackendResponseCode::DISPLAY_MESSAGE:
      ShowResult(held->code, held->text);
      // ShowResult does not unblock for this code, but here the sequence is over and no later
      // report would do it.
      SetBusy(false);
      break;
    case BackendResponseCode::SUCCESS: {
      TrackStep("02b_CreateAccountTolkSuccessEmPass");
      if (ui::PopupsManager* popups = m_Popups)
        popups->ShowPopupConfirmation({.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_SUCCESS"),
                                       .text = GameUtils::GetTranslationOrTerm("LOGIN/TID_TOLK_ID_CREATED"),
                                       .confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CONFIRM"),
                                       // The player logs in with the new Tolk account from there.
                                       .onConfirm = engine::WhileAlive(*this, [](PopupAccountHandler& popup) {
                                         // SetPanel also clears both labels, so the error of an
                                         // earlier failed sign-up does not reappear on the
                                         // log/link panel.
                                         popup.SetPanel(Panel::LOG_LINK);
                                       })});
      SetBusy(false);
      break;
    }
    default: {
      // No sequence ran (no log-in controller) or none reported: a failure
      // rather than a popup left blocked.
      const BackendResponseCode code =
          held->code == BackendResponseCode::UNDEFINED ? BackendResponseCode::INTERNAL_ERROR : held->code;
      TrackStepError("02b_CreateAccountTolkErrorEmPass", code, held->text);
      ShowResult(code, held->text);
      SetBusy(false);
      break;
    }
  }
}

// Queued animations and home progress are cleared before the session's log-out, so neither carries
// over to the next account.
void PopupAccountHandler::Logout() {
  ui::UIAnimationManager::ClearCommands();
  ForgetHomeProgress(ui::kit::Seated(m_Menus));
  if (m_Session != nullptr) m_Session->OnLogout();
}

// On the guest panel enter starts the log-in or link directly, without opening the log/link panel.
// On LOG_LINK and REGISTER it does nothing.
void PopupAccountHandler::OnEnterClicked() {
  switch (m_CurrentPanel) {
    case Panel::LOGGED_TOLK:
      if (m_IsTolkAccount)
        Logout();
      else
        OnLinkButtonClicked();
      return;
    case Panel::LOGGED_GUEST:
      OnLinkButtonClicked();
      return;
    default:
      return;
  }
}

// SetBusy makes the close button not interactable during a log-in, so checking it here also stops
// the back key from closing the popup under a running task.
void PopupAccountHandler::OnEscClicked() {
  if (m_CurrentPanel != Panel::LOGGED_GUEST && m_CurrentPanel != Panel::LOGGED_TOLK) return;
  const engine::Button* close = m_CloseButton.Get();
  if (close != nullptr && close->IsInteractable()) ClosePopup(false, true);
}

bool PopupAccountHandler::ClosePopup(bool byManager, bool runDefault) {
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

ui::PopupTexts PopupAccountHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* name = m_TextPlayerName.Get()) texts.title = name->Text();
  // Reading one message label is enough, since SetErrorText writes the same text to both.
  if (const engine::Label* message = m_TextErrorLink.Get()) texts.text = message->Text();
  return texts;
}

}  // namespace account
