#include "account/desktop/desktop_screen.h"

#include "account/desktop/desktop_auth_manager.h"
#include "account/login/flow_layout.h"
#include "account/login/login_manager.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace account {

using layout::Choice;
using layout::Field;
using layout::LabelledButton;
using layout::Node;

void BuildDesktopScreen(engine::Object& canvas, LoginManager& login) {
  engine::Object& screen = Node(canvas, "DesktopAuth", {1920.0f, 1080.0f}, {0.0f, 0.0f});
  auto& flow = screen.Add<DesktopAuthManager>();

  engine::Object& loginSection = Node(screen, "LoginSection", {700.0f, 400.0f}, {0.0f, -120.0f});
  // Shown by the set-up unless a remembered account logs in by itself.
  loginSection.SetActive(false);
  flow.m_LoginSection = &loginSection;
  flow.m_LoginButton = &LabelledButton(loginSection, "LoginButton", "LOGIN/TID_BUTTON_TOLK_LOGIN", {0.0f, 80.0f});
  flow.m_RegisterTolkButton = &LabelledButton(loginSection, "RegisterButton", "LOGIN/TID_REGISTER", {0.0f, -80.0f});

  engine::Object& registerTolk = Node(screen, "RegisterSectionTolk", {700.0f, 400.0f}, {0.0f, -120.0f});
  registerTolk.SetActive(false);
  flow.m_RegisterSectionTolk = &registerTolk;
  flow.m_RegisterPassword1Input =
      &Field(registerTolk, "Password1", "LOGIN/TID_TEXT_INSERT_VALID_PASSWORD", {0.0f, 60.0f});
  flow.m_RegisterPassword2Input =
      &Field(registerTolk, "Password2", "LOGIN/TID_TEXT_INSERT_VALID_PASSWORD", {0.0f, -60.0f});

  engine::Object& askData = Node(screen, "AskDataSection", {900.0f, 700.0f}, {0.0f, -40.0f});
  askData.SetActive(false);
  flow.m_AskDatSection = &askData;
  flow.m_RegisterEmailInput = &Field(askData, "Email", "LOGIN/TID_TEXT_INSERT_VALID_EMAIL", {0.0f, 280.0f});
  flow.m_RegisterNickname = &Field(askData, "Username", "POPUPS/TID_USERNAME_EMPTY", {0.0f, 180.0f});
  flow.m_YearDropdown = &Choice(askData, "YearDropdown", {-200.0f, 80.0f});
  flow.m_MonthDropdown = &Choice(askData, "MonthDropdown", {0.0f, 80.0f});
  flow.m_DayDropdown = &Choice(askData, "DayDropdown", {200.0f, 80.0f});
  flow.m_RegisterFilterText = &Field(askData, "CountryFilter", "LOGIN/TID_COUNTRY", {0.0f, -20.0f});
  flow.m_CountryDropdown = &Choice(askData, "CountryDropdown", {0.0f, -120.0f}, {600.0f, 80.0f});
  flow.m_RegisterButton =
      &LabelledButton(askData, "ConfirmButton", "MISC/TID_BUTTON_CONFIRM", {160.0f, -260.0f}, {280.0f, 100.0f});
  flow.m_RegisterBackButton =
      &LabelledButton(askData, "BackButton", "MISC/TID_BUTTON_CANCEL", {-160.0f, -260.0f}, {280.0f, 100.0f});

  flow.m_AlertTextfield = &layout::Text(screen, "AlertText", {0.0f, -460.0f});
  login.m_DesktopAuthManager.Fill(flow);
}

}  // namespace account
