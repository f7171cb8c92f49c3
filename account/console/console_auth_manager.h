// `ConsoleAuthManager`: the log-in screen of the console layout: a
// PlayStation register section and a Tolk section (Xbox and Switch have no
// screen). No console client exists here: the create button ends with the
// "platform not available" text, and enter in the Tolk section logs in
// through the identity platform's browser page. The e-mail and password
// fields are shown but never read. Errors show in the section's error line
// or, in sections without one, in the information popup.
//
// Journalled on channel "login": the section shown and every error line.
#pragma once

#include <cstdint>
#include <string>

#include "account/login/login_flow.h"
#include "account/login/login_flow_services.h"
#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Label;
class Object;
class TextInput;
}  // namespace engine

namespace account {

// The handles of `ConsoleAuthManager` its layout binds, in one value the
// compiler copies.
struct ConsoleAuthManagerRefs : ui::kit::Refs<ConsoleAuthManagerRefs> {
  engine::Ref<engine::Object> m_Screen;
  engine::Ref<engine::Object> m_LoginTolk;
  engine::Ref<engine::Object> m_RegisterPlaystation;
  engine::Ref<engine::Label> m_LoginTextError;
  engine::Ref<engine::TextInput> m_Email;
  engine::Ref<engine::TextInput> m_Password;
  engine::Ref<engine::Button> m_LoginButton;
  engine::Ref<engine::Button> m_ForgotPassword;
  engine::Ref<engine::Label> m_RegisterTextErrorPlaystation;
  engine::Ref<engine::Button> m_RegisterButtonPlaystation;
  engine::Ref<engine::Button> m_GoToLoginTolkPlaystation;
  engine::Ref<engine::Label> m_TextReconnecting;

  // The layout's settings button.
  engine::Ref<engine::Button> m_SettingsButton;
};

class ConsoleAuthManager : public engine::Component,
                           public LoginFlow,
                           public ConsoleAuthManagerRefs,
                           public LoginFlowServices {
 public:
  enum class Section : std::int32_t {
    UNDEFINED = 0,
    REGISTER_PLAYSTATION = 1,
    REGISTER_XBOX = 2,
    REGISTER_SWITCH = 3,
    TOLK_LOGIN = 4
  };
  static const char* SectionName(Section section);

  engine::TaskHandle m_ReconnectingRoutine;
  Section m_CurrentSection = Section::UNDEFINED;

  // Registers the calls the layout's buttons make.
  explicit ConsoleAuthManager(const LoginFlowServices& services = {});
  // The password field hides what is typed.
  void OnCreate() override;

  // LoginFlow (the controller forwards only the back key and the set-up).
  engine::Task Setup() override;
  void OnBack() override {}
  void EnterClicked() override;
  void LockUI(bool lock) override;
  void Logout() override;

  void OnCreateButtonPressed();
  void ShowSectionTolkPressed();
  void ShowSectionRegisterPressed() {}
  void OnSettingsButtonClicked();
  void OnAuthenticationError(const std::string& text);
  void StartReconnecting();
  void StopReconnecting();

  void SetSection(Section section);

 private:
  void SetSectionVisible(Section section, bool visible);
  engine::Task TrySilentLogin();
  engine::Task LoginTolkAction();
};

}  // namespace account
