/*
 * Builds the widgets of the log-in screen under a canvas and binds them to one DesktopAuthManager.
 * The three sections are created hidden, and the widgets are stored in the flow's members as they
 * are made. The buttons take the flow as their target, together with the name of the call to make
 * on it. The finished flow goes to the log-in manager in the last step, so the bindings above are
 * complete by then.
 */
#include "account/desktop/desktop_screen.h"

#include "account/desktop/desktop_auth_manager.h"
#include "account/login/login_manager.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/buttons/tab_navigation.h"
#include "ui/tooltips/password_tooltip_layout.h"

namespace account {

using ui::kit::Button;
using ui::kit::Choice;
using ui::kit::Field;
using ui::kit::Label;
using ui::kit::Panel;

void BuildDesktopScreen(engine::Object& canvas, const LoginFlowServices& services) {
  using C = DesktopControls;
  // The root panel carries the flow and the tab navigation, and the sections and the alert line
  // hang under it.
  engine::Object& screen = Panel(canvas, "DesktopAuth", {0.0f, 0.0f}, {1920.0f, 1080.0f});
  // Added before any section, because the buttons below need the flow as their target.
  auto& flow = screen.Add<DesktopAuthManager>(services);
  // Tab and Shift+Tab move between the forms' fields and buttons.
  screen.Add<ui::TabNavigation>();

  engine::Object& loginSection = Panel(screen, "LoginSection", {0.0f, -120.0f}, {700.0f, 400.0f});
  // Shown by the set-up unless a remembered account logs in by itself.
  loginSection.SetActive(false);
  flow.m_LoginSection = &loginSection;
  flow.m_LoginButton = &Button(loginSection, C::kLoginButton, "LOGIN/TID_BUTTON_TOLK_LOGIN", {0.0f, 80.0f},
                               ui::kit::kButtonSize, flow, C::kLogIn);
  flow.m_RegisterTolkButton = &Button(loginSection, C::kRegisterButton, "LOGIN/TID_REGISTER", {0.0f, -80.0f},
                                      ui::kit::kButtonSize, flow, C::kRegister);

  // Takes the same place and size as the log-in section, so the two would overlap if both were
  // active.
  engine::Object& registerTolk = Panel(screen, "RegisterSectionTolk", {0.0f, -120.0f}, {700.0f, 400.0f});
  registerTolk.SetActive(false);
  flow.m_RegisterSectionTolk = &registerTolk;
  // Kept in a local because both the flow and the password tooltip need this field.
  engine::TextInput& password = Field(registerTolk, "Password1", "LOGIN/TID_TEXT_INSERT_VALID_PASSWORD", {0.0f, 60.0f});
  flow.m_RegisterPassword1Input = &password;
  // The rules beside the new password, right of the field, pointing back.
  ui::BuildPasswordTooltip(registerTolk, password, {555.0f, 60.0f}, false);
  flow.m_RegisterPassword2Input =
      &Field(registerTolk, "Password2", "LOGIN/TID_TEXT_INSERT_VALID_PASSWORD", {0.0f, -60.0f});

  engine::Object& askData = Panel(screen, "AskDataSection", {0.0f, -40.0f}, {900.0f, 700.0f});
  askData.SetActive(false);
  flow.m_AskDatSection = &askData;
  flow.m_RegisterEmailInput = &Field(askData, "Email", "LOGIN/TID_TEXT_INSERT_VALID_EMAIL", {0.0f, 280.0f});
  flow.m_RegisterNickname = &Field(askData, "Username", "POPUPS/TID_USERNAME_EMPTY", {0.0f, 180.0f});
  // Year, month and day stand left to right at x -200, 0 and 200.
  flow.m_YearDropdown = &Choice(askData, "YearDropdown", {-200.0f, 80.0f});
  flow.m_MonthDropdown = &Choice(askData, "MonthDropdown", {0.0f, 80.0f});
  flow.m_DayDropdown = &Choice(askData, "DayDropdown", {200.0f, 80.0f});
  flow.m_RegisterFilterText = &Field(askData, "CountryFilter", "LOGIN/TID_COUNTRY", {0.0f, -20.0f});
  flow.m_CountryDropdown = &Choice(askData, "CountryDropdown", {0.0f, -120.0f}, {600.0f, 80.0f});
  // Makes the same call as the log-in button, so the call's name alone does not tell the flow
  // which of the two was pressed.
  flow.m_RegisterButton = &Button(askData, C::kConfirmButton, "MISC/TID_BUTTON_CONFIRM", {160.0f, -260.0f},
                                  {280.0f, 100.0f}, flow, C::kLogIn);
  flow.m_RegisterBackButton = &Button(askData, C::kBackButton, "MISC/TID_BUTTON_CANCEL", {-160.0f, -260.0f},
                                      {280.0f, 100.0f}, flow, C::kBackToLogin);

  // Hangs on the screen and not on a section, so hiding a section leaves it in view.
  flow.m_AlertTextfield = &Label(screen, "AlertText", "", {0.0f, -460.0f});
  // With no log-in manager the screen is still built, but its flow is registered nowhere from
  // here.
  if (LoginManager* login = services.m_Login) login->m_DesktopAuthManager.Fill(flow);
}

}  // namespace account
