/*
 * Drives the desktop launcher's log-in screen from one current section, which decides which
 * controls are locked, which form is read and where errors appear. Setup comes first: it hides the
 * sections, shows the screen and signs out of the cloud. Submitting an action then locks the
 * screen, and its reports go to HandleResult, which shows their text and unlocks on an error.
 * After a successful Tolk log-in or data update the screen stays locked while the session carries
 * on.
 */
#include "account/launcher/launcher_auth_manager.h"

#include <memory>
#include <utility>

#include "account/launcher/launcher_screen.h"
#include "account/login/flow_support.h"
#include "account/login/login_manager.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "core/errors/error_texts.h"
#include "core/forms/form_fields.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/kit/controls.h"
#include "ui/kit/funnel.h"
#include "ui/kit/result_record.h"

namespace account {

namespace {

using flow::T;
using ui::kit::TrackStep;
using ui::kit::TrackStepError;
using Code = BackendResponseCode;

// A null field reads as empty text, so callers can pass a handle's Get() unchecked.
std::string TextOf(const engine::TextInput* field) { return field != nullptr ? field->Text() : std::string(); }

}  // namespace

// The switch has no default, so compilers can warn when a new section gets no name here. The
// return after it covers values outside the enum.
const char* LauncherAuthManager::SectionName(Section section) {
  switch (section) {
    case Section::UNDEFINED:
      return "UNDEFINED";
    case Section::REGISTER_STEAM:
      return "REGISTER_STEAM";
    case Section::REGISTER_ELIXIR:
      return "REGISTER_ELIXIR";
    case Section::TOLK_LOGIN:
      return "TOLK_LOGIN";
    case Section::ADD_DATA_ELIXIR:
      return "ADD_DATA_ELIXIR";
  }
  return "UNDEFINED";
}

LauncherAuthManager::LauncherAuthManager() {
  using C = LauncherControls;
  RegisterCall(C::kLogIn, &LauncherAuthManager::OnLoginButtonPressed);
  RegisterCall(C::kCreateAccount, &LauncherAuthManager::OnCreateButtonPressed);
  RegisterCall(C::kShowTolk, &LauncherAuthManager::ShowSectionTolkPressed);
  RegisterCall(C::kAddData, &LauncherAuthManager::StartAddData);
}

// Both copies of the personal-data form share the same handlers. A handler asks CurrentForm which
// copy is meant when the event arrives, so a listener needs no knowledge of its own control.
void LauncherAuthManager::OnCreate() {
  const auto with = [this](auto action) { return engine::WhileAlive(*this, action); };
  if (engine::TextInput* password = m_Password.Get()) password->SetContentType(engine::ContentType::Password);
  for (engine::TextInput* filter : {m_CountryFilter.Get(), m_CountryFilterAdd.Get()}) {
    if (filter == nullptr) continue;
    filter->OnSelect().AddListener(
        with([](LauncherAuthManager& f, const std::string& text) { f.OnFilterSelected(text); }));
    filter->OnDeselect().AddListener(with([](LauncherAuthManager& f, const std::string&) { f.OnFilterDeselect(); }));
    filter->OnValueChanged().AddListener(
        with([](LauncherAuthManager& f, const std::string& text) { f.OnFilterUpdate(text); }));
  }
  for (engine::Dropdown* country : {m_CountryDropdown.Get(), m_CountryDropdownAdd.Get()}) {
    if (country != nullptr) {
      country->OnValueChanged().AddListener(
          with([](LauncherAuthManager& f, int index) { f.OnCountrySelected(index); }));
    }
  }
  // The day dropdowns are left out because OnDateChanged refreshes the day options from the year
  // and month; the day itself changes nothing else.
  for (engine::Dropdown* date : {m_BirthYearDropdown.Get(), m_BirthMonthDropdown.Get(), m_BirthYearDropdownAdd.Get(),
                                 m_BirthMonthDropdownAdd.Get()}) {
    if (date != nullptr)
      date->OnValueChanged().AddListener(with([](LauncherAuthManager& f, int) { f.OnDateChanged(); }));
  }
}

void LauncherAuthManager::StartAddData() { engine::StartTask(*this, AddDataAction()); }

// Brings the screen to a known state whatever section the layout started with. No section is
// opened at the end, so the current one is still UNDEFINED until someone calls SetSection.
engine::Task LauncherAuthManager::Setup() {
  // LockForm later builds the form colours from this value, so it is read before any form is
  // filled. Without an e-mail field or its label the colour keeps its previous value, white at
  // first.
  if (const engine::TextInput* email = m_Email.Get()) {
    if (const engine::Label* text = email->TextComponent()) m_NormalTextColor = text->GetColor();
  }
  StopReconnecting();
  // Showing UNDEFINED hides all four sections, and this happens before the screen is activated so
  // that none of them shows up with it.
  SetSection(Section::UNDEFINED);
  if (engine::Object* screen = m_Screen.Get()) screen->SetActive(true);
  // The launcher never reuses a cloud session of an earlier run.
  Logout();
  co_await TrySilentLogin();
}

// Logs nobody in: it records the step and waits one frame, which keeps Setup running for a frame
// after the sign-out.
engine::Task LauncherAuthManager::TrySilentLogin() {
  TrackStep("01_TrySilent");
  co_await engine::NextFrame();
}

// Ignored while a popup is shown or input is blocked, so the key cannot submit a second time
// during a running action, which holds the input block.
void LauncherAuthManager::EnterClicked() {
  if (flow::IsAnyPopupShown(GetEngine()) || !GameUtils::CanProcessInput()) return;
  switch (m_CurrentSection) {
    case Section::REGISTER_STEAM:
    case Section::REGISTER_ELIXIR:
      OnCreateButtonPressed();
      return;
    case Section::ADD_DATA_ELIXIR:
      engine::StartTask(*this, AddDataAction());
      return;
    // The Tolk log-in opens a browser page and starts from its button only, not from the enter
    // key.
    case Section::UNDEFINED:
    case Section::TOLK_LOGIN:
      return;
  }
}

// Ends in the same call it starts in. HANDLED_ERROR carries its own text and takes the error path
// of HandleResult, which undoes the lock set here.
void LauncherAuthManager::OnCreateButtonPressed() {
  TrackStep("04a_CreateAccountLauncherTry");
  LockUI(true);
  // Empty text clears the line left by an earlier attempt before the new outcome is written.
  OnAuthenticationError("");
  const std::string year = flow::ChosenText(m_BirthYearDropdown.Get());
  const std::string month = flow::ChosenText(m_BirthMonthDropdown.Get());
  const std::string day = flow::ChosenText(m_BirthDayDropdown.Get());
  static_cast<void>(year);
  static_cast<void>(month);
  static_cast<void>(day);
  // No launcher or store client exists to give an identity to link.
  HandleResult(Code::HANDLED_ERROR, T("LOGIN/TID_PLATFORM_NOT_AVAILABLE"), true);
}

// Runs in two stages: the update is awaited here, then a separate task loads the player. Only a
// SUCCESS as the last report of the first stage leads to the second.
engine::Task LauncherAuthManager::AddDataAction() {
  // Shared between this coroutine and the callback, so the record stays valid for whichever of the
  // two lives longer.
  auto record = std::make_shared<ui::kit::ResultRecord>();
  TrackStep("03bb_AddDataQXTry");
  LockUI(true);
  LoginManager* login = LoginManager::Instance();
  if (login == nullptr) {
    HandleResult(Code::INTERNAL_ERROR, {}, true);
    co_return;
  }
  // The update runs inside this task, so its reports come while the flow lives.
  engine::Task update = login->ValidateUserDataAndUpdate(
      engine::WhileAlive(*this,
                         [record](LauncherAuthManager& flow, Code code, const std::string& text) {
                           // DISPLAY_MESSAGE is progress text and not an outcome, so it is tracked
                           // neither as success nor as error.
                           if (code != Code::DISPLAY_MESSAGE) {
                             if (code == Code::SUCCESS) {
                               TrackStep("03bc_AddDataQXSuccess");
                             } else {
                               TrackStepError("03bc_AddDataQXError", code, text);
                             }
                           }
                           // False keeps the screen locked on SUCCESS, because the player still
                           // has to be loaded.
                           flow.HandleResult(code, text, false);
                           // Each report overwrites the one before, so after the await the record
                           // holds the last one.
                           record->code = code;
                           record->text = text;
                         }),
      flow::ChosenText(m_BirthDayDropdownAdd.Get()), flow::ChosenText(m_BirthMonthDropdownAdd.Get()),
      flow::ChosenText(m_BirthYearDropdownAdd.Get()), TextOf(m_UsernameElixirAdd.Get()),
      flow::ChosenText(m_CountryDropdownAdd.Get()));
  co_await std::move(update);
  TrackStep("01ba_TrySilentLogin");
  if (record->code != Code::SUCCESS) {
    HandleResult(record->code, record->text, true);
    co_return;
  }
  LoginSession* session = login->Session();
  if (session == nullptr) co_return;
  // The load runs as its own task, and this one ends without waiting for it. An error report
  // unlocks the screen through HandleResult, while success leaves it locked.
  engine::StartTask(*this, session->LoadPlayerDataAndLogin(engine::WhileAlive(
                               *this, [](LauncherAuthManager& flow, Code code, const std::string& text) {
                                 flow.HandleResult(code, text, false);
                               })));
}

void LauncherAuthManager::ShowSectionRegisterPressed() { SetSection(Section::REGISTER_ELIXIR); }

// The lock disables the buttons of the section being left; they stay disabled until SetSection
// returns to that section. SetSection itself lifts the input block and unlocks the Tolk controls,
// so the screen ends unlocked.
void LauncherAuthManager::ShowSectionTolkPressed() {
  LockUI(true);
  SetSection(Section::TOLK_LOGIN);
}

void LauncherAuthManager::OnLoginButtonPressed() {
  // LockUI and the error line both follow the current section, so a press from elsewhere would
  // lock and report in the wrong place.
  if (m_CurrentSection != Section::TOLK_LOGIN) return;
  LockUI(true);
  OnAuthenticationError("");
  engine::StartTask(*this, LoginTolkAction());
}

engine::Task LauncherAuthManager::LoginTolkAction() {
  TrackStep("03a_LoginAccountTryTolk");
  LoginManager* login = LoginManager::Instance();
  if (login == nullptr) {
    HandleResult(Code::INTERNAL_ERROR, {}, true);
    co_return;
  }
  // Captures nothing and receives the flow as an argument, so the callback holds no raw pointer of
  // its own to this component.
  const auto onReport = [](LauncherAuthManager& flow, Code code, const std::string& text) {
    if (code == Code::SUCCESS) {
      TrackStep("03b_LoginAccountSuccessTolk");
    } else if (code != Code::DISPLAY_MESSAGE) {
      TrackStepError("03b_LoginAccountErrorTolk", code, text);
    }
    // Success goes on in the persistent session, with the screen locked.
    flow.HandleResult(code, text, false);
  };
  engine::Task task =
      login->CompleteLoginWithTolk(true, engine::WhileAlive(*this, onReport), TolkOAuthManager::UrlType::LOGIN);
  co_await std::move(task);
}

// Tolk goes back to the Elixir register section even if it was opened from the Steam one, and the
// register sections open the settings. Unlike the enter key, this checks only the input block and
// not the popups.
void LauncherAuthManager::OnBack() {
  if (!GameUtils::CanProcessInput()) return;
  switch (m_CurrentSection) {
    case Section::REGISTER_STEAM:
    case Section::REGISTER_ELIXIR:
      flow::ShowSettingsPopup(GetEngine());
      return;
    case Section::TOLK_LOGIN:
      SetSection(Section::REGISTER_ELIXIR);
      return;
    case Section::UNDEFINED:
    case Section::ADD_DATA_ELIXIR:
      return;
  }
}

void LauncherAuthManager::Logout() { flow::CloudSignOut(); }

// Null means the section has no line of its own, as in REGISTER_ELIXIR, and OnAuthenticationError
// then turns to the popup.
engine::Label* LauncherAuthManager::ErrorLine() {
  if (m_CurrentSection == Section::TOLK_LOGIN) return m_LoginTextError.Get();
  if (m_CurrentSection == Section::REGISTER_STEAM) return m_RegisterTextErrorSteam.Get();
  return nullptr;
}

// Empty text is a valid call that clears the line. For sections without a line it is still handed
// to the popup helper but is not journalled here.
void LauncherAuthManager::OnAuthenticationError(const std::string& text) {
  if (m_CurrentSection == Section::TOLK_LOGIN || m_CurrentSection == Section::REGISTER_STEAM) {
    flow::ShowAlert(GetEngine(), ErrorLine(), text);
    return;
  }
  if (!text.empty()) GetEngine().GetJournal().Info("login", "alert", {{"text", text}});
  flow::ShowInformationPopup(GetEngine(), text);
}

void LauncherAuthManager::ShowMessage(const std::string& text) {
  engine::Label* label = m_CurrentSection == Section::REGISTER_STEAM || m_CurrentSection == Section::REGISTER_ELIXIR
                             ? m_RegisterTextErrorSteam.Get()
                             : m_LoginTextError.Get();
  if (label == nullptr) return;
  // The label also carries errors, so its colour is set on each message rather than relied on.
  label->SetColor(engine::Color::White());
  flow::ShowAlert(GetEngine(), label, text);
}

// The common end of the actions. DISPLAY_MESSAGE leaves the lock as it is, an error unlocks
// whatever unlockOnSuccess says, and success unlocks only when asked. For example, INTERNAL_ERROR
// with empty text shows GetErrorText's wording and unlocks.
void LauncherAuthManager::HandleResult(Code code, std::string text, bool unlockOnSuccess) {
  if (code == Code::DISPLAY_MESSAGE) {
    OnAuthenticationError(text);
    return;
  }
  if (code != Code::SUCCESS) {
    OnAuthenticationError(text.empty() ? GameUtils::GetErrorText(code) : text);
    LockUI(false);
    return;
  }
  if (!text.empty()) OnAuthenticationError(text);
  if (unlockOnSuccess) LockUI(false);
}

// Sections other than ADD_DATA_ELIXIR get the register form. The control pointers may be null and
// need a check before use; names points to a member and is never null.
LauncherAuthManager::Form LauncherAuthManager::CurrentForm() {
  if (m_CurrentSection == Section::ADD_DATA_ELIXIR) {
    return {m_UsernameElixirAdd.Get(),       m_BirthYearDropdownAdd.Get(),
            m_BirthMonthDropdownAdd.Get(),   m_BirthDayDropdownAdd.Get(),
            m_CountryDropdownAdd.Get(),      m_CountryFilterAdd.Get(),
            m_RegisterButtonElixirAdd.Get(), &m_CountryNamesAdd};
  }
  return {m_UsernameElixir.Get(),  m_BirthYearDropdown.Get(), m_BirthMonthDropdown.Get(),   m_BirthDayDropdown.Get(),
          m_CountryDropdown.Get(), m_CountryFilter.Get(),     m_RegisterButtonElixir.Get(), &m_CountryNames};
}

// Takes no lock flag: it fills the form the same way on locking and unlocking, and the caller sets
// the confirm button afterwards.
void LauncherAuthManager::LockForm() {
  const Form current = CurrentForm();
  GameUtils::AuthForm::SignUpControls form;
  form.userName = current.username;
  form.year = current.year;
  form.month = current.month;
  form.day = current.day;
  form.country = current.country;
  form.countryInput = current.filter;
  form.firstButton = current.confirm;
  // Always filled again from the private data: pre-filled controls
  // read-only, empty ones editable.
  GameUtils::AuthForm::SetFormBusy(form, flow::FormColors(flow::BackgroundOf(m_Email.Get()), m_NormalTextColor),
                                   engine::WhileAlive(*this, &LauncherAuthManager::OnDateChanged),
                                   engine::WhileAlive(*this, &LauncherAuthManager::OnCountrySelected), false, false);
}

// Acts on the controls of the current section only, so m_CurrentSection must already be right when
// this is called. In UNDEFINED just the input block changes.
void LauncherAuthManager::LockUI(bool lock) {
  switch (m_CurrentSection) {
    case Section::UNDEFINED:
      break;
    case Section::REGISTER_STEAM:
      ui::kit::SetInteractable(m_RegisterButtonSteam, !lock);
      ui::kit::SetInteractable(m_GoToLoginTolkSteam, !lock);
      break;
    case Section::REGISTER_ELIXIR:
      // Comes before the button calls because the form includes the confirm button, whose final
      // state must follow the lock.
      LockForm();
      ui::kit::SetInteractable(m_RegisterButtonElixir, !lock);
      ui::kit::SetInteractable(m_GoToLoginTolkElixir, !lock);
      break;
    case Section::TOLK_LOGIN:
      ui::kit::SetInteractable(m_Email, !lock);
      ui::kit::SetInteractable(m_Password, !lock);
      ui::kit::SetInteractable(m_LoginButton, !lock);
      ui::kit::SetInteractable(m_ForgotPassword, !lock);
      break;
    case Section::ADD_DATA_ELIXIR:
      LockForm();
      ui::kit::SetInteractable(m_RegisterButtonElixirAdd, !lock);
      break;
  }
  GameUtils::BlockInput(lock);
}

// Setting the section already shown hides it and shows it again, so it ends visible.
void LauncherAuthManager::SetSection(Section section) {
  // Must run before m_CurrentSection is overwritten, which is the only record of what to hide.
  SetSectionVisible(m_CurrentSection, false);
  SetSectionVisible(section, true);
  m_CurrentSection = section;
  flow::JournalSection(GetEngine(), "launcher", SectionName(section));
  // Runs after the assignment so that it enables the controls of the new section. It also lifts
  // any input block, so a caller that wants the screen locked must lock it after this call.
  LockUI(false);
}

void LauncherAuthManager::SetSectionVisible(Section section, bool visible) {
  const auto show = [visible](engine::Object* o) {
    if (o != nullptr) o->SetActive(visible);
  };
  switch (section) {
    case Section::UNDEFINED:
      // Hiding UNDEFINED does nothing, since it has no object of its own; showing it means hiding
      // the four real sections.
      if (!visible) return;
      for (engine::Object* o :
           {m_LoginTolk.Get(), m_AddDataElixir.Get(), m_RegisterElixir.Get(), m_RegisterSteam.Get()}) {
        if (o != nullptr) o->SetActive(false);
      }
      return;
    case Section::REGISTER_STEAM:
      show(m_RegisterSteam.Get());
      return;
    case Section::REGISTER_ELIXIR:
      show(m_RegisterElixir.Get());
      return;
    case Section::TOLK_LOGIN:
      show(m_LoginTolk.Get());
      return;
    case Section::ADD_DATA_ELIXIR:
      show(m_AddDataElixir.Get());
      return;
  }
}

// The event's text is unused here and in OnFilterUpdate, because the form helpers are given the
// filter field itself.
void LauncherAuthManager::OnFilterSelected(const std::string& text) {
  static_cast<void>(text);
  const Form form = CurrentForm();
  if (form.country != nullptr && form.filter != nullptr)
    GameUtils::FormFields::ShowCountryList(*form.country, *form.filter);
}

// Only an exact match closes the list; with a partly typed name the helper is not asked to pick a
// country.
void LauncherAuthManager::OnFilterDeselect() {
  const Form form = CurrentForm();
  if (form.country != nullptr && form.filter != nullptr) {
    GameUtils::FormFields::HideCountryListOnExactMatch(*form.country, *form.filter);
  }
}

void LauncherAuthManager::OnFilterUpdate(const std::string& text) {
  static_cast<void>(text);
  const Form form = CurrentForm();
  if (form.country != nullptr && form.filter != nullptr) {
    GameUtils::FormFields::FilterCountries(*form.country, *form.filter, *form.names);
  }
}

// Serves both the dropdown listeners and LockForm. The index is unused, as the helper gets the
// dropdown itself.
void LauncherAuthManager::OnCountrySelected(int index) {
  static_cast<void>(index);
  const Form form = CurrentForm();
  if (form.country != nullptr && form.filter != nullptr) {
    GameUtils::FormFields::ApplyCountrySelection(*form.country, *form.filter);
  }
}

// Does nothing unless all three dropdowns exist, since the day options depend on both the year and
// the month.
void LauncherAuthManager::OnDateChanged() {
  const Form form = CurrentForm();
  if (form.year != nullptr && form.month != nullptr && form.day != nullptr) {
    GameUtils::FormFields::RefreshDayOptions(*form.year, *form.month, *form.day);
  }
}

// Shares the routine handle and the label with StopReconnecting, which needs the same pair to end
// what was started here.
void LauncherAuthManager::StartReconnecting() {
  flow::StartReconnecting(*this, m_ReconnectingRoutine, m_TextReconnecting);
}

void LauncherAuthManager::StopReconnecting() {
  flow::StopReconnecting(*this, m_ReconnectingRoutine, m_TextReconnecting);
}

}  // namespace account
