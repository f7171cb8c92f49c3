// `DesktopAuthManager`: the log-in screen of the desktop layout. The player
// logs in with a Tolk account through the identity platform's browser page;
// a cloud account still signed in from an earlier run logs in by itself at
// start. A Tolk account without a game account, or a game account whose
// personal data the backend asks for, opens the personal-data form (birth
// date, country, username), which creates the game account or completes
// its data and then loads the player. Progress and errors show in one
// alert line; a successful log-in leaves the scene through the persistent
// session.
//
// Journalled on channel "login": the section shown and every change of the
// alert line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/login/login_flow.h"
#include "account/login/login_flow_services.h"
#include "account/login/login_result.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "core/errors/backend_response_code.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class Object;
class TextInput;
}  // namespace engine

namespace account {

// The handles of `DesktopAuthManager` its layout binds, in one value the
// compiler copies.
struct DesktopAuthManagerRefs : ui::kit::Refs<DesktopAuthManagerRefs> {
  engine::Ref<engine::Object> m_LoginSection;
  engine::Ref<engine::Object> m_AskDatSection;
  engine::Ref<engine::Object> m_RegisterSectionTolk;
  engine::Ref<engine::Label> m_AlertTextfield;
  engine::Ref<engine::TextInput> m_RegisterNickname;
  engine::Ref<engine::Dropdown> m_YearDropdown;
  engine::Ref<engine::Dropdown> m_MonthDropdown;
  engine::Ref<engine::Dropdown> m_DayDropdown;
  engine::Ref<engine::Dropdown> m_CountryDropdown;
  engine::Ref<engine::Button> m_RegisterButton;
  engine::Ref<engine::Button> m_RegisterBackButton;
  engine::Ref<engine::TextInput> m_RegisterFilterText;
  engine::Ref<engine::TextInput> m_RegisterEmailInput;
  engine::Ref<engine::TextInput> m_RegisterPassword1Input;
  engine::Ref<engine::TextInput> m_RegisterPassword2Input;

  // The layout's log-in and register buttons.
  engine::Ref<engine::Button> m_LoginButton;
  engine::Ref<engine::Button> m_RegisterTolkButton;
};

class DesktopAuthManager : public engine::Component,
                           public LoginFlow,
                           public DesktopAuthManagerRefs,
                           public LoginFlowServices {
 public:
  enum class Section : std::int32_t { LOGIN = 0, ASK_DATA_QX = 1, NONE = 2 };
  enum class RegisterMode : std::int32_t { UNDEFINED = 0, REGISTER_CLEAN = 1, REGISTER_ASK_DATA = 2 };
  static const char* SectionName(Section section);
  static const char* RegisterModeName(RegisterMode mode);

  Section m_SectionShown = Section::LOGIN;
  // Once set, every later Tolk log-in opens the browser page; it is never
  // cleared.
  bool m_ForceNormalLogin = false;
  std::vector<std::string> m_CountryNames;
  engine::Color m_NormalTextColor = engine::Color::White();
  RegisterMode m_RegisterMode = RegisterMode::UNDEFINED;

  // Registers the calls the layout's buttons make.
  explicit DesktopAuthManager(const LoginFlowServices& services = {});
  // Wires the layout's fields to the operations below.
  void OnCreate() override;

  // LoginFlow.
  engine::Task Setup() override;
  void EnterClicked() override;
  void LockUI(bool lock) override;
  void Logout() override;
  void OnBack() override;

  void RegisterClicked();
  void ShowLoginUISection();
  engine::Task AddDataAction();
  void ShowMessage(const std::string& text);
  // The password fields' change events: never read, only noted.
  void PasswordChanged(const std::string& text);
  void OnModify();
  void CleanPasswordRegister(const std::string& text);
  void OnFilterSelected(const std::string& text);
  void OnFilterDeselect();
  void OnFliterUpdate(const std::string& text);
  void OnCountrySelected(int index);
  void OnDateChanged();

 private:
  engine::Task LoginTolkAction(LoginResultCallback result, TolkOAuthManager::UrlType urlType);
  void OnTolkReport(const LoginResultCallback& result, BackendResponseCode code, const std::string& text);
  void HandleResult(BackendResponseCode code, std::string text, bool unlockOnSuccess);
  void SetSection(Section section);
  void SetSectionVisible(Section section, bool visible);
  void CreateAccountWithTolk();
  void SubmitAskData();
  void PrepareAskDataForm();
  void OnPrivateDataLoaded(BackendResponseCode code);
  void LockForm(bool busy, bool force);
  void SetAlert(const std::string& text);
};

}  // namespace account
