// `MobileAuthManager`: the log-in screen of the phone layout. At start it
// logs in by itself with a cloud account still signed in from an earlier
// run; otherwise it offers the guest button (a log-in by the device's
// identity, which makes a guest account when the backend knows none) and
// the Tolk button (the browser log-in, which makes a game account for a
// Tolk account that has none). It locks its buttons while a log-in runs,
// shows progress and errors in one alert line, animates a reconnecting
// line, and after a failed guest log-in offers a retry or a log-out. The
// account work is done by the sequences it runs; a successful log-in
// leaves the scene through the persistent session.
//
// Journalled on channel "login": the section shown with its buttons'
// texts, and every change of the alert line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "account/login/login_flow.h"
#include "account/login/login_flow_services.h"
#include "account/login/login_result.h"
#include "account/mobile/controller_sequences.h"
#include "account/mobile/mobile_login_sequences.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class InputControl;

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace net {
class ServerDataManager;
}

namespace shell {
class PersistentManagers;
}

namespace account {

// What the mobile screen uses of the rest of the game, handed in by the
// log-in scene's builder (`MobileAuthServicesFor`).
struct MobileAuthServices : ui::kit::Services<MobileAuthServices> {
  // The log-in controller (its sequences, backgrounds and log-out), the
  // popups and the persistent session, as the other flows have them.
  LoginFlowServices m_Flow;
  // The input, blocked while the screen is locked.
  Slot<InputControl>* m_Input = nullptr;
  // The server configuration, whose last valid version a log-in checks.
  ui::kit::Source<const net::ServerDataManager> m_ServerData;
  // The persistent root, which quits the application after a log-out.
  ui::kit::Source<shell::PersistentManagers> m_Root;
};

// The handles of `MobileAuthManager` its layout binds, in one value the
// compiler copies.
struct MobileAuthManagerRefs : ui::kit::Refs<MobileAuthManagerRefs> {
  engine::Ref<engine::Object> m_LoginButtonsSection;
  engine::Ref<engine::Button> m_LoginSectionButton;
  engine::Ref<engine::Button> m_LoginGuestButton;
  engine::Ref<engine::Label> m_AlertTextfield;
  engine::Ref<engine::Object> m_ContainerLoginFields;
  engine::Ref<engine::Label> m_TextReconnecting;
};

class MobileAuthManager : public engine::Component,
                          public LoginFlow,
                          public MobileAuthManagerRefs,
                          public MobileAuthServices {
 public:
  enum class Section : std::int32_t { LOGIN_PASSW = 0, NONE = 1, LOGIN_BUTTONS = 2 };
  static const char* SectionName(Section section);

  Section m_CurrentSection = Section::NONE;
  engine::TaskHandle m_ReconnectingRoutine;

  // The sequences the screen runs; empty: those of the log-in controller.
  Slot<MobileLoginSequences> m_Sequences;

  // Registers the calls its layout's buttons make.
  explicit MobileAuthManager(const MobileAuthServices& services = {});

  // LoginFlow.
  engine::Task Setup() override;
  void LockUI(bool lock) override;
  void OnBack() override;
  // The controller forwards neither the enter key nor the log-out's flow
  // step in the phone's mode.
  void EnterClicked() override {}
  void Logout() override {}

  void OnSettingsButtonClicked();
  void OnKeepPlayingGuestClicked();
  void ShowLoginPasswordUISection();
  void ShowLoginButtonsUISection();
  void OnAuthenticationError(const std::string& text);
  void StartReconnecting();
  void StopReconnecting();

 private:
  void HandleResult(BackendResponseCode code, std::string text);
  void SetSection(Section section);
  void SetAlert(const std::string& text);
  void ShowLoginFields();
  // False (the buttons shown) unless a cloud account signed in on an
  // earlier run logs in by itself; then the log-in type is remembered.
  bool BeginRememberedLogIn();
  void SetReconnectingText(const std::string& text);
  engine::Task LoginGuestAction();
  LoginResultCallback GuestSignUpHandler();
  LoginResultCallback TolkHandler();
  void OnGuestLoginEnded(BackendResponseCode code, const std::string& text);
  engine::Task LoginTolkAction();
  void OnGuestSignUpReport(BackendResponseCode code, const std::string& text);
  void OnTolkReport(BackendResponseCode code, const std::string& text);
  void CreateAccountWithTolk();
  void ShowConnectionLostPopup(std::string text);
  void OnRetryClicked();
  void LogoutAndQuit();
  engine::Task AnimateReconnecting();
  MobileLoginSequences* Sequences();

  ControllerSequences controllerSequences_;
};

}  // namespace account
