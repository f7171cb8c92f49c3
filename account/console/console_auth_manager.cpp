/*
 * Switches the console log-in screen between its sections and turns button calls into either a
 * fixed refusal or a log-in through the browser page. The current section decides which controls
 * are locked, where an error is written and what enter does, so SetSection has to come before
 * LockUI or OnAuthenticationError. Reports of a running log-in come back through a callback that
 * unlocks the screen on failure and leaves it locked on success, because the persistent session
 * then carries on.
 */
#include "account/console/console_auth_manager.h"

#include <utility>

#include "account/console/console_screen.h"
#include "account/login/flow_support.h"
#include "account/login/login_manager.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "core/errors/error_texts.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/kit/controls.h"
#include "ui/kit/funnel.h"

namespace account {

namespace {

using flow::T;
using ui::kit::TrackStep;
using ui::kit::TrackStepError;
using Code = BackendResponseCode;

}  // namespace

const char* ConsoleAuthManager::SectionName(Section section) {
  switch (section) {
    case Section::UNDEFINED:
      return "UNDEFINED";
    case Section::REGISTER_PLAYSTATION:
      return "REGISTER_PLAYSTATION";
    case Section::REGISTER_XBOX:
      return "REGISTER_XBOX";
    case Section::REGISTER_SWITCH:
      return "REGISTER_SWITCH";
    case Section::TOLK_LOGIN:
      return "TOLK_LOGIN";
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "UNDEFINED";
}

ConsoleAuthManager::ConsoleAuthManager() {
  using C = ConsoleControls;
  // The names come from ConsoleControls, which the layout also gives to its buttons, so a call
  // renamed there changes on both sides.
  RegisterCall(C::kCreateAccount, &ConsoleAuthManager::OnCreateButtonPressed);
  RegisterCall(C::kShowTolk, &ConsoleAuthManager::ShowSectionTolkPressed);
  RegisterCall(C::kLogIn, &ConsoleAuthManager::EnterClicked);
  RegisterCall(C::kOpenSettings, &ConsoleAuthManager::OnSettingsButtonClicked);
}

void ConsoleAuthManager::OnCreate() {
  if (engine::TextInput* password = m_Password.Get()) password->SetContentType(engine::ContentType::Password);
}

engine::Task ConsoleAuthManager::Setup() {
  StopReconnecting();
  // Showing UNDEFINED hides both sections, whichever was open, and lifts the lock. The set-up
  // opens no section after it.
  SetSection(Section::UNDEFINED);
  if (engine::Object* screen = m_Screen.Get()) screen->SetActive(true);
  // A cloud account left from an earlier run is signed out, so the screen starts without a user.
  Logout();
  co_await TrySilentLogin();
}

engine::Task ConsoleAuthManager::TrySilentLogin() {
  TrackStep("01_TrySilent");
  co_await engine::NextFrame();
}

void ConsoleAuthManager::EnterClicked() {
  // Both checks come before anything is changed, so an ignored enter leaves the lock and the error
  // text as they were.
  if (flow::IsAnyPopupShown(GetEngine()) || !GameUtils::CanProcessInput()) return;
  switch (m_CurrentSection) {
    case Section::REGISTER_PLAYSTATION:
    case Section::REGISTER_XBOX:
    case Section::REGISTER_SWITCH:
      OnCreateButtonPressed();
      return;
    case Section::TOLK_LOGIN:
      LockUI(true);
      // The empty text clears the error of the previous attempt.
      OnAuthenticationError("");
      engine::StartTask(*this, LoginTolkAction());
      return;
    case Section::UNDEFINED:
      return;
  }
}

// Locks, clears the old error, writes the refusal and unlocks within one call, so no frame passes
// with the screen locked. Called from EnterClicked in the Xbox or Switch section, it puts the
// refusal in the popup instead of an error line.
void ConsoleAuthManager::OnCreateButtonPressed() {
  TrackStep("04a_CreateAccountLauncherTry");
  LockUI(true);
  OnAuthenticationError("");
  // No console client exists to give an identity to link.
  OnAuthenticationError(T("LOGIN/TID_PLATFORM_NOT_AVAILABLE"));
  LockUI(false);
}

engine::Task ConsoleAuthManager::LoginTolkAction() {
  TrackStep("03a_LoginAccountTryTolk");
  LoginManager* login = LoginManager::Instance();
  if (login == nullptr) {
    // No report will follow without the controller, so the lock taken in EnterClicked has to be
    // lifted here.
    OnAuthenticationError(GameUtils::GetErrorText(Code::INTERNAL_ERROR));
    LockUI(false);
    co_return;
  }
  // DISPLAY_MESSAGE only changes the text and leaves the lock alone. Any code other than that and
  // SUCCESS ends the attempt: it is tracked, shown with the code's standard text if none came with
  // it, and unlocks the screen.
  const auto onReport = [](ConsoleAuthManager& flow, Code code, const std::string& text) {
    if (code == Code::DISPLAY_MESSAGE) {
      flow.OnAuthenticationError(text);
      return;
    }
    if (code == Code::SUCCESS) {
      // The log-in goes on in the persistent session, the screen locked.
      TrackStep("03b_LoginAccountSuccessTolk");
      if (!text.empty()) flow.OnAuthenticationError(text);
      return;
    }
    TrackStepError("03b_LoginAccountErrorTolk", code, text);
    flow.OnAuthenticationError(text.empty() ? GameUtils::GetErrorText(code) : text);
    flow.LockUI(false);
  };
  engine::Task task =
      login->CompleteLoginWithTolk(true, engine::WhileAlive(*this, onReport), TolkOAuthManager::UrlType::LOGIN);
  co_await std::move(task);
}

void ConsoleAuthManager::ShowSectionTolkPressed() { SetSection(Section::TOLK_LOGIN); }

void ConsoleAuthManager::OnSettingsButtonClicked() { flow::ShowSettingsPopup(GetEngine()); }

void ConsoleAuthManager::LockUI(bool lock) {
  // Only the current section's controls are touched. Controls locked in a section that is then
  // left stay locked until SetSection shows that section again.
  if (m_CurrentSection == Section::TOLK_LOGIN) {
    ui::kit::SetInteractable(m_Email, !lock);
    ui::kit::SetInteractable(m_Password, !lock);
    ui::kit::SetInteractable(m_LoginButton, !lock);
    ui::kit::SetInteractable(m_ForgotPassword, !lock);
  } else if (m_CurrentSection == Section::REGISTER_PLAYSTATION) {
    ui::kit::SetInteractable(m_RegisterButtonPlaystation, !lock);
    ui::kit::SetInteractable(m_GoToLoginTolkPlaystation, !lock);
  }
  // The general input block applies in each section, also in those without controls listed above.
  GameUtils::BlockInput(lock);
}

void ConsoleAuthManager::Logout() { flow::CloudSignOut(); }

void ConsoleAuthManager::OnAuthenticationError(const std::string& text) {
  if (m_CurrentSection == Section::TOLK_LOGIN) {
    flow::ShowAlert(GetEngine(), m_LoginTextError.Get(), text);
    return;
  }
  if (m_CurrentSection == Section::REGISTER_PLAYSTATION) {
    flow::ShowAlert(GetEngine(), m_RegisterTextErrorPlaystation.Get(), text);
    return;
  }
  // Sections with their own error line have returned by now. An empty text only clears an old
  // error, so it is not journalled.
  if (!text.empty()) GetEngine().GetJournal().Info("login", "alert", {{"text", text}});
  flow::ShowInformationPopup(GetEngine(), text);
}

void ConsoleAuthManager::SetSection(Section section) {
  SetSectionVisible(m_CurrentSection, false);
  SetSectionVisible(section, true);
  // Must be stored before LockUI, which reads it to choose the controls to unlock.
  m_CurrentSection = section;
  flow::JournalSection(GetEngine(), "console", SectionName(section));
  LockUI(false);
}

void ConsoleAuthManager::SetSectionVisible(Section section, bool visible) {
  switch (section) {
    case Section::UNDEFINED:
      // UNDEFINED has no object of its own: leaving it changes nothing, entering it hides both
      // sections.
      if (!visible) return;
      for (engine::Object* o : {m_LoginTolk.Get(), m_RegisterPlaystation.Get()}) {
        if (o != nullptr) o->SetActive(false);
      }
      return;
    case Section::REGISTER_PLAYSTATION:
      if (engine::Object* o = m_RegisterPlaystation.Get()) o->SetActive(visible);
      return;
    case Section::TOLK_LOGIN:
      if (engine::Object* o = m_LoginTolk.Get()) o->SetActive(visible);
      return;
    case Section::REGISTER_XBOX:
    case Section::REGISTER_SWITCH:
      return;
  }
}

void ConsoleAuthManager::StartReconnecting() {
  flow::StartReconnecting(*this, m_ReconnectingRoutine, m_TextReconnecting);
}

void ConsoleAuthManager::StopReconnecting() {
  flow::StopReconnecting(*this, m_ReconnectingRoutine, m_TextReconnecting);
}

}  // namespace account
