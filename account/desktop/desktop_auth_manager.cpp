/*
 * Runs the desktop log-in: a remembered cloud account signs in by itself, otherwise the log-in
 * section opens and leads to the browser page. Reports of that log-in pass through OnTolkReport,
 * which either shows a result or opens the data form. The register mode set there decides whether
 * enter on the form creates an account or completes one. Longer calls lock the screen first,
 * HandleResult lifts the lock on failure, and on success it mostly stays while the session carries
 * on.
 */
#include "account/desktop/desktop_auth_manager.h"

#include <memory>
#include <utility>

#include "account/desktop/desktop_screen.h"
#include "account/login/flow_support.h"
#include "account/login/login_manager.h"
#include "account/session/persistent_auth_manager.h"
#include "core/errors/error_texts.h"
#include "core/forms/auth_form.h"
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

// Cuts white space from both ends and keeps it inside: for "  a b " the first kept index is 2 and
// the last is 4, so three characters, "a b", remain. A text of white space alone gives an empty
// string.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

// An unbound field reads as an empty text, so callers need no check of their own.
std::string TextOf(const engine::Ref<engine::TextInput>& field) {
  const engine::TextInput* input = field.Get();
  return input != nullptr ? input->Text() : std::string();
}

}  // namespace

const char* DesktopAuthManager::SectionName(Section section) {
  switch (section) {
    case Section::LOGIN:
      return "LOGIN";
    case Section::ASK_DATA_QX:
      return "ASK_DATA_QX";
    case Section::NONE:
      return "NONE";
  }
  return "NONE";
}

const char* DesktopAuthManager::RegisterModeName(RegisterMode mode) {
  switch (mode) {
    case RegisterMode::UNDEFINED:
      return "UNDEFINED";
    case RegisterMode::REGISTER_CLEAN:
      return "REGISTER_CLEAN";
    case RegisterMode::REGISTER_ASK_DATA:
      return "REGISTER_ASK_DATA";
  }
  return "UNDEFINED";
}

DesktopAuthManager::DesktopAuthManager() {
  using C = DesktopControls;
  RegisterCall(C::kLogIn, &DesktopAuthManager::EnterClicked);
  RegisterCall(C::kRegister, &DesktopAuthManager::RegisterClicked);
  RegisterCall(C::kBackToLogin, &DesktopAuthManager::ShowLoginUISection);
}

void DesktopAuthManager::OnCreate() {
  // The fields hold these listeners, so each one is wrapped to do nothing once this component is
  // gone.
  const auto with = [this](auto action) { return engine::WhileAlive(*this, action); };
  for (engine::TextInput* password : {m_RegisterPassword1Input.Get(), m_RegisterPassword2Input.Get()}) {
    if (password == nullptr) continue;
    password->SetContentType(engine::ContentType::Password);
    password->OnValueChanged().AddListener(with([](DesktopAuthManager& f, const std::string& text) {
      f.PasswordChanged(text);
      // Trims with SetTextWithoutNotify, so changing the text here does not set off this same
      // listener again.
      f.CleanPasswordRegister(text);
    }));
  }
  if (engine::TextInput* email = m_RegisterEmailInput.Get()) {
    email->OnValueChanged().AddListener(with([](DesktopAuthManager& f, const std::string&) { f.OnModify(); }));
  }
  if (engine::TextInput* filter = m_RegisterFilterText.Get()) {
    filter->OnSelect().AddListener(
        with([](DesktopAuthManager& f, const std::string& text) { f.OnFilterSelected(text); }));
    filter->OnDeselect().AddListener(with([](DesktopAuthManager& f, const std::string&) { f.OnFilterDeselect(); }));
    filter->OnValueChanged().AddListener(
        with([](DesktopAuthManager& f, const std::string& text) { f.OnFliterUpdate(text); }));
  }
  if (engine::Dropdown* country = m_CountryDropdown.Get()) {
    country->OnValueChanged().AddListener(with([](DesktopAuthManager& f, int index) { f.OnCountrySelected(index); }));
  }
  // Only year and month are watched: they determine how many days there are, as February has 29
  // days in 2024 and 28 in 2023. A chosen day affects no other list.
  for (engine::Dropdown* date : {m_YearDropdown.Get(), m_MonthDropdown.Get()}) {
    if (date != nullptr)
      date->OnValueChanged().AddListener(with([](DesktopAuthManager& f, int) { f.OnDateChanged(); }));
  }
}

engine::Task DesktopAuthManager::Setup() {
  LockUI(true);
  PersistentAuthManager* session = PersistentAuthManager::Current();
  // A player who has just logged out must not be signed straight back in with the remembered
  // account. Without a session object this counts as not logged out.
  const bool loggedOut = session != nullptr && session->m_HasLoggedOut;
  if (flow::HasSignedInCloudUser() && !loggedOut) {
    // A cloud account of an earlier run logs in with its remembered
    // credentials, without the browser page.
    auto record = std::make_shared<ui::kit::ResultRecord>();
    if (session != nullptr) session->m_UserLoginType = PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
    // Each call's task is made apart from its co_await, which holds no
    // temporaries of its own.
    engine::Task remembered = LoginTolkAction([record](Code code, const std::string&) { record->code = code; },
                                              TolkOAuthManager::UrlType::BOTH);
    co_await std::move(remembered);
    // Ends when the session has its token or when a report brings any code other than SUCCESS. The
    // controller and session are looked up on each check and not kept, since either may be missing
    // at that moment.
    co_await engine::Until([&record] {
      const LoginManager* login = LoginManager::Instance();
      const LoginSession* s = login != nullptr ? login->Session() : nullptr;
      return (s != nullptr && s->IsQXTokenReceived()) || record->code != Code::SUCCESS;
    });
    // The log-in goes on in the persistent session.
    if (record->code == Code::SUCCESS) co_return;
  }
  // Passing through NONE gives a clean start: the next call leaves NONE, and leaving it is what
  // switches all the section objects off before the log-in section is shown.
  SetSection(Section::NONE);
  SetSection(Section::LOGIN);
  co_await engine::NextFrame();
  LockUI(false);
}

engine::Task DesktopAuthManager::LoginTolkAction(LoginResultCallback result, TolkOAuthManager::UrlType urlType) {
  LockUI(true);
  TrackStep("03a_LoginAccountTryTolk");
  LoginManager* login = LoginManager::Instance();
  if (login == nullptr) {
    // An error code lifts the lock whatever the last argument says.
    HandleResult(Code::INTERNAL_ERROR, {}, true);
    co_return;
  }
  const LoginResultCallback onReport =
      engine::WhileAlive(*this, [result](DesktopAuthManager& flow, Code code, const std::string& text) {
        flow.OnTolkReport(result, code, text);
      });
  engine::Task task = login->CompleteLoginWithTolk(m_ForceNormalLogin, onReport, urlType);
  co_await std::move(task);
}

void DesktopAuthManager::OnTolkReport(const LoginResultCallback& result, Code code, const std::string& text) {
  // The caller's callback runs before any section changes, so the record kept by Setup is up to
  // date first. EnterClicked and RegisterClicked pass an empty one.
  if (result) result(code, text);
  switch (code) {
    case Code::SUCCESS:
      TrackStep("03b_LoginAccountSuccessTolk");
      HandleResult(code, text, false);
      return;
    // These codes keep the cloud account signed in, unlike the default case. Maintenance and
    // connection errors lift the lock, a plain message leaves it.
    case Code::MAINTENANCE:
    case Code::CONNECTION_ERROR:
    case Code::DISPLAY_MESSAGE:
      HandleResult(code, text, false);
      return;
    case Code::USER_NOT_FOUND:
      // The Tolk account has no game account yet: the form makes one.
      TrackStep("03ba_LoginAccountNeedAccountQX");
      // Set before SetSection, which journals the mode together with the form.
      m_RegisterMode = RegisterMode::REGISTER_CLEAN;
      // Has to come before the form is shown: with no cloud user left, PrepareAskDataForm opens
      // the fields at once instead of asking for private data.
      Logout();
      SetSection(Section::ASK_DATA_QX);
      return;
    case Code::REQUEST_DATA:
      TrackStep("03ba_LoginAccountNeedDataQX");
      // Removes data held from before, while the cloud user stays signed in so that the form can
      // load that account's own data.
      flow::ClearPrivateData();
      m_RegisterMode = RegisterMode::REGISTER_ASK_DATA;
      SetSection(Section::ASK_DATA_QX);
      return;
    default:
      TrackStepError("03b_LoginAccountErrorTolk", code, text);
      HandleResult(code, text, true);
      // Any other failure drops the account, so the next attempt starts from a normal log-in.
      Logout();
      return;
  }
}

void DesktopAuthManager::EnterClicked() {
  // Cleared before the popup check, so an old alert goes away even when enter is then ignored.
  SetAlert("");
  if (flow::IsAnyPopupShown(GetEngine())) return;
  switch (m_SectionShown) {
    case Section::LOGIN:
      engine::StartTask(*this, LoginTolkAction({}, TolkOAuthManager::UrlType::BOTH));
      return;
    case Section::ASK_DATA_QX:
      // With the mode still UNDEFINED, enter on the form does nothing.
      if (m_RegisterMode == RegisterMode::REGISTER_ASK_DATA) {
        SubmitAskData();
      } else if (m_RegisterMode == RegisterMode::REGISTER_CLEAN) {
        CreateAccountWithTolk();
      }
      return;
    case Section::NONE:
      return;
  }
}

// Takes the same path as a log-in and differs only in the page asked for, so its reports can lead
// to the data form too.
void DesktopAuthManager::RegisterClicked() {
  engine::StartTask(*this, LoginTolkAction({}, TolkOAuthManager::UrlType::REGISTER));
}

void DesktopAuthManager::CreateAccountWithTolk() {
  SetAlert("");
  LockUI(true);
  TrackStep("03bb_CreateQXAccountTryWithTolk");
  LoginManager* login = LoginManager::Instance();
  if (login == nullptr) return;
  const auto onReport = [](DesktopAuthManager& flow, Code code, const std::string& text) {
    if (code == Code::SUCCESS) {
      TrackStep("03bc_CreateQXAccountSuccessWithTolk");
    } else if (code != Code::DISPLAY_MESSAGE) {
      TrackStepError("03bc_CreateQXAccountErrorWithTolk", code, text);
    }
    // On success the lock stays, on an error HandleResult lifts it regardless of this argument.
    flow.HandleResult(code, text, false);
  };
  // The date goes in as year, month, day here, while AddDataAction passes day, month, year. Keep
  // each call's own order when changing one of them.
  engine::StartTask(*this, login->SignUpQXFromTolkAndValidate(
                               flow::ChosenText(m_YearDropdown.Get()), flow::ChosenText(m_MonthDropdown.Get()),
                               flow::ChosenText(m_DayDropdown.Get()), flow::ChosenText(m_CountryDropdown.Get()),
                               TextOf(m_RegisterNickname), true, engine::WhileAlive(*this, onReport)));
}

void DesktopAuthManager::SubmitAskData() {
  SetAlert("");
  // Data can only be added to a signed-in cloud account. Without one the player is sent back to
  // the log-in section.
  if (flow::HasCloudUser()) {
    engine::StartTask(*this, AddDataAction());
  } else {
    SetSection(Section::LOGIN);
  }
}

engine::Task DesktopAuthManager::AddDataAction() {
  auto record = std::make_shared<ui::kit::ResultRecord>();
  LockUI(true);
  // For a message HandleResult only sets the text, so the lock taken above stays and the last
  // argument has no effect.
  HandleResult(Code::DISPLAY_MESSAGE, T("LOGIN/TID_TEXT_CREATING_ACCOUNT"), true);
  TrackStep("03bb_AddDataQXTry");
  LoginManager* login = LoginManager::Instance();
  if (login == nullptr) co_return;
  // The update runs inside this task, so its reports come while the flow lives.
  engine::Task update = login->ValidateUserDataAndUpdate(
      engine::WhileAlive(*this,
                         [record](DesktopAuthManager& flow, Code code, const std::string& text) {
                           // This tests the code of the previous report, as the record is updated
                           // on the next line. A first report is therefore only stored, and the
                           // code after the co_await deals with it.
                           if (record->code != Code::SUCCESS) flow.HandleResult(code, text, false);
                           record->code = code;
                           record->text = text;
                         }),
      flow::ChosenText(m_DayDropdown.Get()), flow::ChosenText(m_MonthDropdown.Get()),
      flow::ChosenText(m_YearDropdown.Get()), TextOf(m_RegisterNickname), flow::ChosenText(m_CountryDropdown.Get()));
  co_await std::move(update);
  if (record->code == Code::DISPLAY_MESSAGE) {
    HandleResult(record->code, record->text, true);
    co_return;
  }
  if (record->code != Code::SUCCESS) {
    TrackStepError("03bc_AddDataQXError", record->code, record->text);
    HandleResult(record->code, record->text, true);
    co_return;
  }
  TrackStep("03bc_AddDataQXSuccess");
  LoginSession* session = login->Session();
  if (session == nullptr) co_return;
  // Loading runs as a task of its own, so this one ends here. The lock stays on success, because
  // the log-in goes on from there.
  engine::StartTask(*this, session->LoadPlayerDataAndLogin(engine::WhileAlive(
                               *this, [](DesktopAuthManager& flow, Code code, const std::string& text) {
                                 flow.HandleResult(code, text, false);
                               })));
}

// A message changes the alert and leaves the lock alone. An error shows its text, or the code's
// standard text if that is empty, and always unlocks: CONNECTION_ERROR with an empty text and
// `false` still frees the screen. Only for SUCCESS does `unlockOnSuccess` count.
void DesktopAuthManager::HandleResult(Code code, std::string text, bool unlockOnSuccess) {
  if (code == Code::DISPLAY_MESSAGE) {
    SetAlert(text);
    return;
  }
  if (code != Code::SUCCESS) {
    SetAlert(text.empty() ? GameUtils::GetErrorText(code) : text);
    LockUI(false);
    return;
  }
  if (!text.empty()) SetAlert(text);
  if (unlockOnSuccess) LockUI(false);
}

void DesktopAuthManager::SetSection(Section section) {
  SetSectionVisible(m_SectionShown, false);
  // Stored before the section is shown, because showing the form can call SetSection again from
  // within. Stored afterwards, it would overwrite the section chosen by that inner call.
  m_SectionShown = section;
  SetSectionVisible(section, true);
  // Preparing the form may already have moved on (a private-data load
  // that failed at once): the later section stands.
  if (m_SectionShown != section) return;
  flow::JournalSection(GetEngine(), "desktop", SectionName(section));
  if (section == Section::ASK_DATA_QX) {
    GetEngine().GetJournal().Info("login", "form", {{"mode", RegisterModeName(m_RegisterMode)}});
  }
  LockUI(false);
  SetAlert("");
}

void DesktopAuthManager::SetSectionVisible(Section section, bool visible) {
  switch (section) {
    case Section::NONE:
      // The hiding happens on leaving NONE, not on entering it. This is also the only branch that
      // touches the Tolk register section.
      if (visible) return;
      for (engine::Object* o : {m_LoginSection.Get(), m_RegisterSectionTolk.Get(), m_AskDatSection.Get()}) {
        if (o != nullptr) o->SetActive(false);
      }
      return;
    case Section::LOGIN:
      if (engine::Object* o = m_LoginSection.Get()) o->SetActive(visible);
      if (!visible) {
        for (engine::TextInput* password : {m_RegisterPassword1Input.Get(), m_RegisterPassword2Input.Get()}) {
          // Clears typed passwords when the section is left. Without the notification OnModify
          // does not run, so clearing is not taken for an edit by the player.
          if (password != nullptr) password->SetTextWithoutNotify("");
        }
        SetAlert("");
      }
      return;
    case Section::ASK_DATA_QX:
      if (engine::Object* o = m_AskDatSection.Get()) o->SetActive(visible);
      if (visible) PrepareAskDataForm();
      return;
  }
}

void DesktopAuthManager::PrepareAskDataForm() {
  engine::Dropdown* year = m_YearDropdown.Get();
  engine::Dropdown* month = m_MonthDropdown.Get();
  engine::Dropdown* day = m_DayDropdown.Get();
  engine::Dropdown* country = m_CountryDropdown.Get();
  // The lists are filled together or not at all, since the call needs all four dropdowns.
  if (year != nullptr && month != nullptr && day != nullptr && country != nullptr) {
    GameUtils::FormFields::InitDateAndCountryOptions(*year, *month, *day, m_CountryNames, *country);
  }
  // The e-mail field stays closed on this form, with or without a cloud user.
  ui::kit::SetInteractable(m_RegisterEmailInput, false);
  if (!flow::HasCloudUser()) {
    // There is no account to load data for, so the form can be filled in straight away.
    LockForm(false, false);
    return;
  }
  // Locked before the request starts, because the answer may come at once and its unlocking has to
  // be the later of the two.
  LockForm(true, true);
  engine::StartTask(*this, GameUtils::AuthForm::RequestPrivateData(
                               engine::WhileAlive(*this, &DesktopAuthManager::OnPrivateDataLoaded)));
}

void DesktopAuthManager::OnPrivateDataLoaded(Code code) {
  // A missing record or a refused request does not stop the player: the form opens to be filled in
  // by hand. Other codes lead back to the log-in section.
  if (code == Code::SUCCESS || code == Code::USER_NOT_FOUND || code == Code::UNAUTHORIZED) {
    LockForm(false, false);
    return;
  }
  SetSection(Section::LOGIN);
  // Comes after the switch because SetSection ends by clearing the alert, which would wipe this
  // text.
  HandleResult(code, GameUtils::GetErrorText(code), true);
}

void DesktopAuthManager::LockForm(bool busy, bool force) {
  // Filled from the handles on each call, so a control that is not bound goes in as null.
  GameUtils::AuthForm::SignUpControls form;
  form.userName = m_RegisterNickname.Get();
  form.year = m_YearDropdown.Get();
  form.month = m_MonthDropdown.Get();
  form.day = m_DayDropdown.Get();
  form.country = m_CountryDropdown.Get();
  form.countryInput = m_RegisterFilterText.Get();
  form.firstButton = m_RegisterButton.Get();
  form.secondButton = m_RegisterBackButton.Get();
  GameUtils::AuthForm::SetFormBusy(form,
                                   flow::FormColors(flow::BackgroundOf(m_RegisterEmailInput.Get()), m_NormalTextColor),
                                   engine::WhileAlive(*this, &DesktopAuthManager::OnDateChanged),
                                   engine::WhileAlive(*this, &DesktopAuthManager::OnCountrySelected), busy, force);
}

void DesktopAuthManager::LockUI(bool lock) {
  // The form is locked only while it is the section shown. The general input block below applies
  // in each section.
  if (m_SectionShown == Section::ASK_DATA_QX) LockForm(lock, lock);
  GameUtils::BlockInput(lock);
}

void DesktopAuthManager::Logout() {
  flow::ClearPrivateData();
  flow::CloudSignOut();
  // The next log-in passes this on to CompleteLoginWithTolk, so signing out also affects how that
  // call is made.
  m_ForceNormalLogin = true;
}

void DesktopAuthManager::ShowLoginUISection() {
  // Going back from the form gives up the account signed in so far. Signing out first means the
  // log-in section opens without a cloud user.
  Logout();
  SetSection(Section::LOGIN);
}

void DesktopAuthManager::OnBack() { flow::ShowSettingsPopup(GetEngine()); }

void DesktopAuthManager::ShowMessage(const std::string& text) { SetAlert(text); }

void DesktopAuthManager::PasswordChanged(const std::string& text) {
  static_cast<void>(text);
  OnModify();
}

// Typing in the e-mail or a password field means the player is no longer using the remembered
// credentials, so the login type that Setup may have set is put back to normal.
void DesktopAuthManager::OnModify() {
  if (PersistentAuthManager* session = PersistentAuthManager::Current()) {
    session->m_UserLoginType = PersistentAuthManager::LoginMode::NORMAL_LOGIN;
  }
  m_ForceNormalLogin = true;
}

void DesktopAuthManager::CleanPasswordRegister(const std::string& text) {
  static_cast<void>(text);
  // Goes over both fields whichever one changed, which is why the passed text is not needed.
  for (engine::TextInput* password : {m_RegisterPassword1Input.Get(), m_RegisterPassword2Input.Get()}) {
    if (password == nullptr) continue;
    const std::string current = password->Text();
    const std::string trimmed = Trimmed(current);
    // A field with nothing to trim is not written again on each key.
    if (trimmed != current) password->SetTextWithoutNotify(trimmed);
  }
}

void DesktopAuthManager::OnFilterSelected(const std::string& text) {
  static_cast<void>(text);
  if (m_CountryDropdown.Get() != nullptr && m_RegisterFilterText.Get() != nullptr) {
    GameUtils::FormFields::ShowCountryList(*m_CountryDropdown.Get(), *m_RegisterFilterText.Get());
  }
}

void DesktopAuthManager::OnFilterDeselect() {
  if (m_CountryDropdown.Get() != nullptr && m_RegisterFilterText.Get() != nullptr) {
    GameUtils::FormFields::HideCountryListOnExactMatch(*m_CountryDropdown.Get(), *m_RegisterFilterText.Get());
  }
}

void DesktopAuthManager::OnFliterUpdate(const std::string& text) {
  static_cast<void>(text);
  if (m_CountryDropdown.Get() != nullptr && m_RegisterFilterText.Get() != nullptr) {
    // Filters against the same name list that PrepareAskDataForm passed when it set up the
    // dropdown, so the form has to be prepared first.
    GameUtils::FormFields::FilterCountries(*m_CountryDropdown.Get(), *m_RegisterFilterText.Get(), m_CountryNames);
  }
}

void DesktopAuthManager::OnCountrySelected(int index) {
  // The index is not needed, as the helper is given the dropdown itself.
  static_cast<void>(index);
  if (m_CountryDropdown.Get() != nullptr && m_RegisterFilterText.Get() != nullptr) {
    GameUtils::FormFields::ApplyCountrySelection(*m_CountryDropdown.Get(), *m_RegisterFilterText.Get());
  }
}

void DesktopAuthManager::OnDateChanged() {
  // All three lists have to be bound, since the day list is refreshed from the year and the month.
  if (m_YearDropdown.Get() != nullptr && m_MonthDropdown.Get() != nullptr && m_DayDropdown.Get() != nullptr) {
    GameUtils::FormFields::RefreshDayOptions(*m_YearDropdown.Get(), *m_MonthDropdown.Get(), *m_DayDropdown.Get());
  }
}

// Alerts of all sections share this one text field, so a new text replaces the last and an empty
// one clears it.
void DesktopAuthManager::SetAlert(const std::string& text) {
  flow::ShowAlert(GetEngine(), m_AlertTextfield.Get(), text);
}

}  // namespace account
