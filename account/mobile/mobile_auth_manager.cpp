/*
 * Runs the mobile log-in: a silent log-in for a remembered user or a guest, and the Tolk browser
 * log-in, each with a sign-up when no account is found. The buttons start tasks on this component,
 * the tasks call the sequences, and the reports come back to handlers that track the step and
 * mostly end in HandleResult. That method sets the alert line and decides whether the screen is
 * unlocked. A failed guest log-in leads to a popup whose retry starts the same task again.
 */
#include "account/mobile/mobile_auth_manager.h"

#include <memory>
#include <utility>

#include "account/login/login_manager.h"
#include "account/mobile/mobile_screen.h"
#include "account/session/persistent_auth_manager.h"
#include "core/errors/error_texts.h"
#include "core/slots/input_control.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "net/cloud/cloud_services.h"
#include "net/session/server_data_manager.h"
#include "net/tracking/tracking_service.h"
#include "shell/root/persistent_managers.h"
#include "ui/kit/funnel.h"
#include "ui/kit/result_record.h"
#include "ui/popups/popups_manager.h"

namespace account {

using ui::kit::TrackStep;
using ui::kit::TrackStepError;

namespace {

std::string T(std::string_view term) { return GameUtils::GetTranslation(term); }

// The maintenance error popup, whose one button quits.
void ShowMaintenanceError(ui::PopupsManager* popups) {
  if (popups != nullptr) popups->ShowErrorPopupAndClose(GameUtils::GetErrorText(BackendResponseCode::MAINTENANCE));
}

// Finds the caption on the label below the button's object, for the journal. A missing button or
// label gives an empty text.
std::string ButtonText(const engine::Ref<engine::Button>& button) {
  const engine::Button* b = button.Get();
  const engine::Label* label = b != nullptr ? b->GetObject().GetInChildren<engine::Label>(true) : nullptr;
  return label != nullptr ? label->Text() : std::string();
}

}  // namespace

// Names the section for the journal. The return after the switch catches a value outside the
// enumeration.
const char* MobileAuthManager::SectionName(Section section) {
  switch (section) {
    case Section::LOGIN_PASSW:
      return "LOGIN_PASSW";
    case Section::NONE:
      return "NONE";
    case Section::LOGIN_BUTTONS:
      return "LOGIN_BUTTONS";
  }
  return "NONE";
}

// The fallback sequences are bound to the controller here, once. The two registered names let
// controls reach these methods without holding a pointer to them.
MobileAuthManager::MobileAuthManager(const MobileAuthServices& services)
    : MobileAuthServices(services), controllerSequences_(services.m_Flow.m_Login) {
  RegisterCall(MobileControls::kShowLoginFields, &MobileAuthManager::ShowLoginPasswordUISection);
  RegisterCall(MobileControls::kPlayAsGuest, &MobileAuthManager::OnKeepPlayingGuestClicked);
}

// A set m_Sequences wins; otherwise the member bound to the controller serves. The choice is made
// anew on each call, so a replacement counts from the next action on.
MobileLoginSequences* MobileAuthManager::Sequences() {
  if (MobileLoginSequences* sequences = m_Sequences.Get()) return sequences;
  return &controllerSequences_;
}

// Ends at once when the player has to choose a button, and otherwise only after a cloud token has
// come. That matters to the controller, which unlocks the screen when this task ends.
engine::Task MobileAuthManager::Setup() {
  StopReconnecting();
  LockUI(true);
  // On false the choice of section has already undone the lock taken above, so nothing is left to
  // release here.
  if (!BeginRememberedLogIn()) co_return;
  co_await LoginGuestAction();
  // A failed log-in leaves the connection-lost popup as the way on; the
  // screen is unlocked only once a cloud token has come.
  co_await engine::Until([this] {
    const PersistentAuthManager* current = ui::kit::Seated(m_Flow.m_Session);
    // A session that has gone also ends the wait, since its token could never arrive.
    return current == nullptr || current->m_QXTokenReceived;
  });
}

// Decides whether the set-up may log in by itself. That takes a session that has not been logged
// out in this run and a cloud user who is not anonymous; in any other case the buttons are shown
// and the answer is false.
bool MobileAuthManager::BeginRememberedLogIn() {
  PersistentAuthManager* session = ui::kit::Seated(m_Flow.m_Session);
  if (session != nullptr && session->m_HasLoggedOut) {
    // Logged out during this run: no automatic log-in.
    SetSection(Section::LOGIN_BUTTONS);
    ShowLoginFields();
    return false;
  }
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  const std::shared_ptr<net::ICloudUser> user = auth != nullptr ? auth->GetCurrentUser() : nullptr;
  if (user == nullptr || user->IsAnonymous() || session == nullptr) {
    SetSection(Section::LOGIN_BUTTONS);
    return false;
  }
  // Reached only with a known, named cloud user, so the log-in type never claims remembered
  // credentials for a guest.
  session->m_UserLoginType = PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
  return true;
}

void MobileAuthManager::ShowLoginFields() {
  if (engine::Object* fields = m_ContainerLoginFields.Get()) fields->SetActive(true);
}

// The buttons are switched only in the LOGIN_BUTTONS section, while the input block follows the
// argument in each section. Either part is skipped when its object is not there.
void MobileAuthManager::LockUI(bool lock) {
  if (m_CurrentSection == Section::LOGIN_BUTTONS) {
    if (engine::Button* tolk = m_LoginSectionButton.Get()) tolk->SetInteractable(!lock);
    if (engine::Button* guest = m_LoginGuestButton.Get()) guest->SetInteractable(!lock);
  }
  if (InputControl* input = ui::kit::Seated(m_Input)) input->BlockInput(lock);
}

void MobileAuthManager::OnBack() {
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Flow.m_Popups)) popups->ShowPopup(ui::PopupKind::SETTINGS_BASE);
}

void MobileAuthManager::OnSettingsButtonClicked() { OnBack(); }

// The task is started on this component, so the click returns at once and the log-in goes on over
// the following frames.
void MobileAuthManager::OnKeepPlayingGuestClicked() { engine::StartTask(*this, LoginGuestAction()); }

void MobileAuthManager::ShowLoginButtonsUISection() {
  SetAlert("");
  SetSection(Section::LOGIN_BUTTONS);
}

void MobileAuthManager::OnAuthenticationError(const std::string& text) {
  SetAlert(text);
  LockUI(false);
}

// An unchanged text is left alone, which also keeps repeated progress reports from filling the
// journal with the same line.
void MobileAuthManager::SetAlert(const std::string& text) {
  engine::Label* alert = m_AlertTextfield.Get();
  if (alert == nullptr || alert->Text() == text) return;
  alert->SetText(text);
  GetEngine().GetJournal().Info("login", "alert", {{"text", text}});
}

// Sorts a report into three cases. Interim text only changes the alert and keeps the lock, a
// failure shows its text and unlocks, and a success unlocks too. The text is taken by value
// because a failure with an empty one gets the code's error text put in its place.
void MobileAuthManager::HandleResult(BackendResponseCode code, std::string text) {
  if (code == BackendResponseCode::DISPLAY_MESSAGE) {
    SetAlert(text);
    return;
  }
  if (code != BackendResponseCode::SUCCESS) {
    if (text.empty()) text = GameUtils::GetErrorText(code);
    OnAuthenticationError(text);
    return;
  }
  // A success without a text leaves the last alert standing instead of blanking it.
  if (!text.empty()) SetAlert(text);
  LockUI(false);
}

void MobileAuthManager::SetSection(Section section) {
  engine::Engine& engine = GetEngine();
  LoginManager* login = m_Flow.m_Login;
  if ((m_CurrentSection == Section::LOGIN_BUTTONS || m_CurrentSection == Section::LOGIN_PASSW) && login != nullptr) {
    login->SetDefaultBackground();
  }
  if (login != nullptr) {
    if (section == Section::LOGIN_PASSW) {
      login->SetSignInBackground();
    } else {
      login->SetDefaultBackground();
    }
  }
  // Only LOGIN_PASSW hides the buttons; they stay visible for NONE as well as for LOGIN_BUTTONS.
  if (engine::Object* buttons = m_LoginButtonsSection.Get()) buttons->SetActive(section != Section::LOGIN_PASSW);
  // Has to come before the unlock at the end, because LockUI looks at the current section to
  // decide whether the buttons are switched.
  m_CurrentSection = section;
  engine.GetJournal().Info("login", std::string("section ") + SectionName(section));
  if (section != Section::LOGIN_PASSW) {
    if (const engine::Button* tolk = m_LoginSectionButton.Get()) {
      engine.GetJournal().Info("login", "button " + tolk->GetObject().Name(),
                               {{"text", ButtonText(m_LoginSectionButton)}});
    }
    if (const engine::Button* guest = m_LoginGuestButton.Get()) {
      engine.GetJournal().Info("login", "button " + guest->GetObject().Name(),
                               {{"text", ButtonText(m_LoginGuestButton)}});
    }
  }
  if (const engine::Label* alert = m_AlertTextfield.Get()) {
    engine.GetJournal().Info("login", "alert", {{"text", alert->Text()}});
  }
  LockUI(false);
}

// The tasks keep their bodies small and their work in plain members: the
// compiler has mishandled locals of nested blocks in coroutines here.
engine::Task MobileAuthManager::LoginGuestAction() {
  // Shared between this coroutine and the callback given to the sequence, so it stays valid for
  // whichever of them lasts longer.
  const auto record = std::make_shared<ui::kit::ResultRecord>();
  LockUI(true);
  TrackStep("01_TrySilent");
  MobileLoginSequences* sequences = Sequences();
  if (sequences != nullptr) co_await sequences->CompleteLoginGuest(ui::kit::RecordInto(record));
  // The record is read only after the sequence has ended. USER_NOT_FOUND leads to a sign-up that
  // reports through its own handler; every other code, including that of a sequence that never
  // answered, goes to OnGuestLoginEnded.
  if (sequences != nullptr && record->code == BackendResponseCode::USER_NOT_FOUND) {
    // No account for this device yet: one is made, without an error shown.
    TrackStep("01aa_TrySilentRegister");
    co_await sequences->SignUpGuest(GuestSignUpHandler());
  } else {
    OnGuestLoginEnded(record->code, record->text);
  }
}

LoginResultCallback MobileAuthManager::GuestSignUpHandler() {
  // The sign-up reports later, when this screen may be gone, so the handler is tied to the
  // component's life and not bound to a bare pointer.
  return engine::WhileAlive(*this, &MobileAuthManager::OnGuestSignUpReport);
}

void MobileAuthManager::OnGuestLoginEnded(BackendResponseCode code, const std::string& text) {
  // Handled apart and left early, so that maintenance shows the popup that quits and not the one
  // that offers a retry.
  if (code == BackendResponseCode::MAINTENANCE) {
    TrackStep("01c_TrySilentMaintenance");
    ShowMaintenanceError(ui::kit::Seated(m_Flow.m_Popups));
    HandleResult(code, text);
    return;
  }
  TrackStep("01ba_TrySilentLogin");
  if (code == BackendResponseCode::SUCCESS) {
    TrackStep("01bb_TrySilentLoginSuccess");
  } else {
    TrackStepError("01bb_TrySilentLoginError", code, text);
    // Only an EULA error has a text of its own; every other failure asks the player to check the
    // connection. The popup call also unlocks the screen, and HandleResult below then puts the
    // error into the alert line.
    ShowConnectionLostPopup(
        T(code == BackendResponseCode::EULA_ERROR ? "INFO/TID_INFO_EULA_ERROR_ACCEPT" : "ERROR/TID_CHECK_CONNECTION"));
  }
  HandleResult(code, text);
}

void MobileAuthManager::OnGuestSignUpReport(BackendResponseCode code, const std::string& text) {
  if (code == BackendResponseCode::SUCCESS) {
    HandleResult(code, text);
    TrackStep("01ab_TrySilentRegisterSucess");
    return;
  }
  if (code == BackendResponseCode::MAINTENANCE) {
    TrackStep("01c_TrySilentMaintenance");
    ShowMaintenanceError(ui::kit::Seated(m_Flow.m_Popups));
    HandleResult(code, text);
    return;
  }
  if (code != BackendResponseCode::DISPLAY_MESSAGE) TrackStepError("01ab_TrySilentRegisterError", code, text);
  HandleResult(code, text);
  ShowConnectionLostPopup(
      T(code == BackendResponseCode::EULA_ERROR ? "INFO/TID_INFO_EULA_ERROR_ACCEPT" : "ERROR/TID_CHECK_CONNECTION"));
}

// Starts the Tolk browser log-in and leaves the section as it is. The old alert is cleared first,
// even when input is refused just after. An outdated app version stops here with a translated
// message, before any lock is taken or browser step begun.
void MobileAuthManager::ShowLoginPasswordUISection() {
  SetAlert("");
  if (!GameUtils::CanProcessInput()) return;
  const net::ServerDataManager* serverData = ui::kit::Seated(m_ServerData);
  if (serverData != nullptr && !serverData->IsVersionValid(GetEngine().GetDevice().appVersion)) {
    HandleResult(BackendResponseCode::HANDLED_ERROR, T("INFO/TID_NEW_VERSION_AVAILABLE"));
    return;
  }
  LockUI(true);
  engine::StartTask(*this, LoginTolkAction());
}

engine::Task MobileAuthManager::LoginTolkAction() {
  LockUI(true);
  TrackStep("03a_LoginAccountTryTolk");
  MobileLoginSequences* sequences = Sequences();
  if (sequences != nullptr) co_await sequences->CompleteLoginWithTolk(TolkHandler());
}

LoginResultCallback MobileAuthManager::TolkHandler() {
  return engine::WhileAlive(*this, &MobileAuthManager::OnTolkReport);
}

// Takes each report of the browser log-in. USER_NOT_FOUND needs a case of its own, since the
// default would show it as an error. Progress texts and real failures go on to HandleResult, which
// unlocks only for the failures.
void MobileAuthManager::OnTolkReport(BackendResponseCode code, const std::string& text) {
  switch (code) {
    case BackendResponseCode::DISPLAY_MESSAGE:
      HandleResult(code, text);
      return;
    case BackendResponseCode::USER_NOT_FOUND:
      // The Tolk account has no game account yet: one is made at once.
      TrackStep("03ba_LoginAccountNeedAccountQX");
      CreateAccountWithTolk();
      return;
    case BackendResponseCode::SUCCESS:
      // The screen stays locked while the session enters the game.
      TrackStep("03b_LoginAccountSuccessTolk");
      return;
    default:
      TrackStepError("03b_LoginAccountErrorTolk", code, text);
      HandleResult(code, text);
      return;
  }
}

void MobileAuthManager::CreateAccountWithTolk() {
  LockUI(true);
  TrackStep("03bb_CreateQXAccountTryWithTolk");
  MobileLoginSequences* sequences = Sequences();
  if (sequences == nullptr) return;
  // Captures nothing: the component comes in as the first argument, so the lambda holds no pointer
  // that could outlive the screen.
  const auto onReport = [](MobileAuthManager& flow, BackendResponseCode code, const std::string& text) {
    if (code == BackendResponseCode::SUCCESS) {
      TrackStep("03bc_CreateQXAccountSuccessWithTolk");
    } else if (code != BackendResponseCode::DISPLAY_MESSAGE) {
      TrackStepError("03bc_CreateQXAccountErrorWithTolk", code, text);
    }
    // Here a success is passed on too, so the screen unlocks after a sign-up, unlike after a plain
    // Tolk log-in.
    flow.HandleResult(code, text);
  };
  // The sign-up data is default-constructed, as this screen collects none of its fields.
  engine::StartTask(*this, sequences->SignUpQXFromTolk(TolkSignUpData{}, engine::WhileAlive(*this, onReport)));
}

// Stops the reconnecting line and unlocks before looking for the popups, so that the screen stays
// usable even when there is no popup manager to ask. Clicks on the background are ignored, which
// leaves the player with retry or log out.
void MobileAuthManager::ShowConnectionLostPopup(std::string text) {
  if (text.empty()) text = T("ERROR/TID_CHECK_CONNECTION");
  StopReconnecting();
  LockUI(false);
  ui::PopupsManager* popups = ui::kit::Seated(m_Flow.m_Popups);
  if (popups == nullptr) return;
  popups->ShowPopupConfirmation({.title = T("ERROR/TID_CONNECTION_LOST"),
                                 .text = text,
                                 .confirmText = T("POPUPS/TID_TEXT_RETRY"),
                                 .onConfirm = engine::WhileAlive(*this, &MobileAuthManager::OnRetryClicked),
                                 .cancelText = T("OPTIONS/TID_BUTTON_LOGOUT"),
                                 .onCancel = engine::WhileAlive(*this, &MobileAuthManager::LogoutAndQuit),
                                 .ignoreBackgroundClick = true});
}

void MobileAuthManager::OnRetryClicked() {
  // Comes before the log-in is started: should that fail at once, its popup stops this animation,
  // whereas the other order would leave it running behind the popup.
  StartReconnecting();
  engine::StartTask(*this, LoginGuestAction());
  TrackStep("RetryEmailPasswordClicked");
}

void MobileAuthManager::LogoutAndQuit() {
  // The log-out goes first, while the game is still running. Quitting then goes through the
  // persistent root when there is one, and straight to the engine otherwise.
  if (LoginManager* login = m_Flow.m_Login) login->Logout();
  if (shell::PersistentManagers* root = ui::kit::Seated(m_Root)) {
    root->QuitApplication();
  } else {
    GetEngine().Quit(0);
  }
}

void MobileAuthManager::StartReconnecting() {
  if (engine::Label* label = m_TextReconnecting.Get()) label->GetObject().SetActive(true);
  // Ends an earlier animation first, since two running at once would both write to the same label.
  if (m_ReconnectingRoutine.IsSet()) engine::StopTask(*this, m_ReconnectingRoutine);
  m_ReconnectingRoutine = engine::StartTask(*this, AnimateReconnecting());
}

void MobileAuthManager::StopReconnecting() {
  if (engine::Label* label = m_TextReconnecting.Get()) label->GetObject().SetActive(false);
  if (m_ReconnectingRoutine.IsSet()) engine::StopTask(*this, m_ReconnectingRoutine);
  // An emptied handle makes a second call harmless: IsSet is false and no finished task is stopped
  // again.
  m_ReconnectingRoutine = {};
}

void MobileAuthManager::SetReconnectingText(const std::string& text) {
  if (engine::Label* label = m_TextReconnecting.Get()) label->SetText(text);
}

// Adds one dot per second for up to three and then starts over. It never ends by itself, so
// whoever starts it has to keep the handle and stop it.
engine::Task MobileAuthManager::AnimateReconnecting() {
  const std::string base = T("POPUPS/TID_RECONNECTING");
  float timer = 0.0f;
  SetReconnectingText(base);
  while (true) {
    co_await engine::NextFrame();
    timer += GetEngine().GetTime().Delta();
    std::string text = base;
    if (timer >= 4.0f) {
      // Subtracting 4 instead of setting zero keeps the remainder, so the rhythm does not drift
      // with the frame rate. At 3.9 a frame of 0.2 gives 4.1; the timer goes on from 0.1 and this
      // frame shows the text without dots.
      timer -= 4.0f;
    } else if (timer >= 3.0f) {
      text += "...";
    } else if (timer >= 2.0f) {
      text += "..";
    } else if (timer >= 1.0f) {
      text += ".";
    }
    SetReconnectingText(text);
  }
}

}  // namespace account
