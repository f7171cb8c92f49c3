// `LauncherAuthManager`: the log-in screen when the game is started from a
// desktop launcher or store client. It has a Steam register section, an
// Elixir launcher register section (with a personal-data form), a Tolk
// section and an Elixir add-data section (the personal-data form of an
// existing account, which stores the data and then loads the player). No
// launcher or store client exists here: the create buttons end with the
// "platform not available" text, and the Tolk section logs in through the
// identity platform's browser page. The e-mail and password fields of the
// Tolk section are shown but never read. Errors show in the section's
// error line or, in sections without one, in the information popup.
//
// Journalled on channel "login": the section shown and every error line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/login/login_flow.h"
#include "account/login/login_flow_services.h"
#include "core/errors/backend_response_code.h"
#include "core/forms/auth_form.h"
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

// The handles of `LauncherAuthManager` its layout binds, in one value the
// compiler copies.
struct LauncherAuthManagerRefs : ui::kit::Refs<LauncherAuthManagerRefs> {
  engine::Ref<engine::Object> m_Screen;
  engine::Ref<engine::Object> m_LoginTolk;
  engine::Ref<engine::Object> m_RegisterSteam;
  engine::Ref<engine::Object> m_RegisterElixir;
  engine::Ref<engine::Object> m_AddDataElixir;
  engine::Ref<engine::Label> m_LoginTextError;
  engine::Ref<engine::TextInput> m_Email;
  engine::Ref<engine::TextInput> m_Password;
  engine::Ref<engine::Button> m_LoginButton;
  engine::Ref<engine::Button> m_ForgotPassword;
  engine::Ref<engine::Label> m_RegisterTextErrorSteam;
  engine::Ref<engine::TextInput> m_UsernameSteam;
  engine::Ref<engine::Button> m_RegisterButtonSteam;
  engine::Ref<engine::Button> m_GoToLoginTolkSteam;
  engine::Ref<engine::TextInput> m_UsernameElixir;
  engine::Ref<engine::Dropdown> m_BirthYearDropdown;
  engine::Ref<engine::Dropdown> m_BirthMonthDropdown;
  engine::Ref<engine::Dropdown> m_BirthDayDropdown;
  engine::Ref<engine::Dropdown> m_CountryDropdown;
  engine::Ref<engine::TextInput> m_CountryFilter;
  engine::Ref<engine::Button> m_RegisterButtonElixir;
  engine::Ref<engine::Button> m_GoToLoginTolkElixir;
  engine::Ref<engine::TextInput> m_UsernameElixirAdd;
  engine::Ref<engine::Dropdown> m_BirthYearDropdownAdd;
  engine::Ref<engine::Dropdown> m_BirthMonthDropdownAdd;
  engine::Ref<engine::Dropdown> m_BirthDayDropdownAdd;
  engine::Ref<engine::Dropdown> m_CountryDropdownAdd;
  engine::Ref<engine::TextInput> m_CountryFilterAdd;
  engine::Ref<engine::Button> m_RegisterButtonElixirAdd;
  engine::Ref<engine::Label> m_TextReconnecting;
};

class LauncherAuthManager : public engine::Component,
                            public LoginFlow,
                            public LauncherAuthManagerRefs,
                            public LoginFlowServices {
 public:
  enum class Section : std::int32_t {
    UNDEFINED = 0,
    REGISTER_STEAM = 1,
    REGISTER_ELIXIR = 2,
    TOLK_LOGIN = 3,
    ADD_DATA_ELIXIR = 4
  };
  static const char* SectionName(Section section);

  engine::Color m_NormalTextColor = engine::Color::White();
  std::vector<std::string> m_CountryNames;
  engine::TaskHandle m_ReconnectingRoutine;
  std::vector<std::string> m_CountryNamesAdd;
  Section m_CurrentSection = Section::UNDEFINED;

  // Registers the calls the layout's buttons make.
  explicit LauncherAuthManager(const LoginFlowServices& services = {});
  // Wires the layout's fields to the operations below.
  void OnCreate() override;

  // LoginFlow.
  engine::Task Setup() override;
  void EnterClicked() override;
  void LockUI(bool lock) override;
  void Logout() override;
  void OnBack() override;

  void OnCreateButtonPressed();
  engine::Task AddDataAction();
  // The add-data form's confirm button: starts `AddDataAction`.
  void StartAddData();
  void ShowSectionRegisterPressed();
  // Locks the screen, then opens the Tolk section.
  void ShowSectionTolkPressed();
  // The Tolk section's log-in button: the browser page's log-in.
  void OnLoginButtonPressed();
  void OnAuthenticationError(const std::string& text);
  void ShowMessage(const std::string& text);
  void StartReconnecting();
  void StopReconnecting();
  void OnFilterSelected(const std::string& text);
  void OnFilterDeselect();
  void OnFilterUpdate(const std::string& text);
  void OnCountrySelected(int index);
  void OnDateChanged();

  // Shows a section; the layout may start with any of them.
  void SetSection(Section section);

 private:
  struct Form {
    engine::TextInput* username = nullptr;
    engine::Dropdown* year = nullptr;
    engine::Dropdown* month = nullptr;
    engine::Dropdown* day = nullptr;
    engine::Dropdown* country = nullptr;
    engine::TextInput* filter = nullptr;
    engine::Button* confirm = nullptr;
    std::vector<std::string>* names = nullptr;
  };
  Form CurrentForm();
  void SetSectionVisible(Section section, bool visible);
  void HandleResult(BackendResponseCode code, std::string text, bool unlockOnSuccess);
  void LockForm();
  engine::Task TrySilentLogin();
  engine::Task LoginTolkAction();
  engine::Label* ErrorLine();
};

}  // namespace account
