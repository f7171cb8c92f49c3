#include "account/launcher/launcher_screen.h"

#include <string>
#include <vector>

#include "account/launcher/launcher_auth_manager.h"
#include "account/login/login_manager.h"
#include "core/forms/form_fields.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"

namespace account {

using ui::kit::Button;
using ui::kit::Choice;
using ui::kit::Field;
using ui::kit::Label;
using ui::kit::Panel;

namespace {

engine::Object& Section(engine::Object& screen, const std::string& name) {
  engine::Object& section = Panel(screen, name, {0.0f, 0.0f}, {900.0f, 800.0f});
  section.SetActive(false);
  return section;
}

}  // namespace

void BuildLauncherScreen(engine::Object& canvas, const LoginFlowServices& services) {
  using C = LauncherControls;
  constexpr engine::Vec2 kSize = ui::kit::kButtonSize;
  engine::Object& screen = Panel(canvas, "LauncherAuth", {0.0f, 0.0f}, {1920.0f, 1080.0f});
  auto& flow = screen.Add<LauncherAuthManager>(services);
  engine::Object& root = Panel(screen, "Screen", {0.0f, 0.0f}, {1920.0f, 1080.0f});
  root.SetActive(false);
  flow.m_Screen = &root;

  engine::Object& tolk = Section(root, "LoginTolk");
  flow.m_LoginTolk = &tolk;
  flow.m_Email = &Field(tolk, "Email", "LOGIN/TID_TEXT_INSERT_VALID_EMAIL", {0.0f, 200.0f});
  flow.m_Password = &Field(tolk, "Password", "LOGIN/TID_TEXT_INSERT_VALID_PASSWORD", {0.0f, 100.0f});
  flow.m_LoginButton =
      &Button(tolk, C::kLoginButton, "LOGIN/TID_BUTTON_TOLK_LOGIN", {0.0f, -40.0f}, kSize, flow, C::kLogIn);
  flow.m_ForgotPassword =
      &Button(tolk, C::kForgotPassword, "MISC/TID_BUTTON_REQUEST", {0.0f, -170.0f}, {400.0f, 80.0f});
  flow.m_LoginTextError = &Label(tolk, "LoginTextError", "", {0.0f, -300.0f});

  engine::Object& steam = Section(root, "RegisterSteam");
  flow.m_RegisterSteam = &steam;
  flow.m_UsernameSteam = &Field(steam, "UsernameSteam", "POPUPS/TID_USERNAME_EMPTY", {0.0f, 160.0f});
  flow.m_RegisterButtonSteam =
      &Button(steam, C::kCreateSteam, "LOGIN/TID_BUTTON_CREATE", {0.0f, 20.0f}, kSize, flow, C::kCreateAccount);
  flow.m_GoToLoginTolkSteam =
      &Button(steam, C::kGoToTolkSteam, "LOGIN/TID_BUTTON_TOLK_LOGIN", {0.0f, -120.0f}, kSize, flow, C::kShowTolk);
  flow.m_RegisterTextErrorSteam = &Label(steam, "RegisterTextErrorSteam", "", {0.0f, -300.0f});

  engine::Object& elixir = Section(root, "RegisterElixir");
  flow.m_RegisterElixir = &elixir;
  flow.m_UsernameElixir = &Field(elixir, "UsernameElixir", "POPUPS/TID_USERNAME_EMPTY", {0.0f, 280.0f});
  flow.m_BirthYearDropdown = &Choice(elixir, "YearDropdown", {-200.0f, 180.0f});
  flow.m_BirthMonthDropdown = &Choice(elixir, "MonthDropdown", {0.0f, 180.0f});
  flow.m_BirthDayDropdown = &Choice(elixir, "DayDropdown", {200.0f, 180.0f});
  flow.m_CountryFilter = &Field(elixir, "CountryFilter", "LOGIN/TID_COUNTRY", {0.0f, 80.0f});
  flow.m_CountryDropdown = &Choice(elixir, "CountryDropdown", {0.0f, -20.0f}, {600.0f, 80.0f});
  flow.m_RegisterButtonElixir =
      &Button(elixir, C::kCreateElixir, "LOGIN/TID_BUTTON_CREATE", {0.0f, -150.0f}, kSize, flow, C::kCreateAccount);
  flow.m_GoToLoginTolkElixir =
      &Button(elixir, C::kGoToTolkElixir, "LOGIN/TID_BUTTON_TOLK_LOGIN", {0.0f, -280.0f}, kSize, flow, C::kShowTolk);

  engine::Object& add = Section(root, "AddDataElixir");
  flow.m_AddDataElixir = &add;
  flow.m_UsernameElixirAdd = &Field(add, "UsernameAdd", "POPUPS/TID_USERNAME_EMPTY", {0.0f, 280.0f});
  flow.m_BirthYearDropdownAdd = &Choice(add, "YearDropdownAdd", {-200.0f, 180.0f});
  flow.m_BirthMonthDropdownAdd = &Choice(add, "MonthDropdownAdd", {0.0f, 180.0f});
  flow.m_BirthDayDropdownAdd = &Choice(add, "DayDropdownAdd", {200.0f, 180.0f});
  flow.m_CountryFilterAdd = &Field(add, "CountryFilterAdd", "LOGIN/TID_COUNTRY", {0.0f, 80.0f});
  flow.m_CountryDropdownAdd = &Choice(add, "CountryDropdownAdd", {0.0f, -20.0f}, {600.0f, 80.0f});
  flow.m_RegisterButtonElixirAdd =
      &Button(add, C::kConfirmAdd, "MISC/TID_BUTTON_CONFIRM", {0.0f, -150.0f}, kSize, flow, C::kAddData);

  // The layout's own options of both forms' dropdowns (the screen never
  // fills its country-name lists for the filter).
  std::vector<std::string> layoutCountries;
  GameUtils::FormFields::InitDateAndCountryOptions(*flow.m_BirthYearDropdown.Get(), *flow.m_BirthMonthDropdown.Get(),
                                                   *flow.m_BirthDayDropdown.Get(), layoutCountries,
                                                   *flow.m_CountryDropdown.Get());
  GameUtils::FormFields::InitDateAndCountryOptions(
      *flow.m_BirthYearDropdownAdd.Get(), *flow.m_BirthMonthDropdownAdd.Get(), *flow.m_BirthDayDropdownAdd.Get(),
      layoutCountries, *flow.m_CountryDropdownAdd.Get());

  engine::Label& reconnecting = Label(screen, "ReconnectingText", "", {0.0f, -460.0f}, {600.0f, 80.0f});
  reconnecting.GetObject().SetActive(false);
  flow.m_TextReconnecting = &reconnecting;
  if (LoginManager* login = services.m_Login) login->m_LauncherAuthManager.Fill(flow);
}

}  // namespace account
