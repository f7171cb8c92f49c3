/*
 * Builds the console log-in screen in code and gives the flow component a handle to each part it
 * later shows, locks or writes to. The component is created before the controls because the
 * buttons take it as the target of their named calls. Both section panels lie on the same spot, so
 * their active state decides which one is seen.
 */
#include "account/console/console_screen.h"

#include "account/console/console_auth_manager.h"
#include "account/console/psn_manager.h"
#include "account/login/login_manager.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"

namespace account {

using ui::kit::Button;
using ui::kit::Field;
using ui::kit::Label;
using ui::kit::Panel;

void BuildConsoleScreen(engine::Object& canvas, const LoginFlowServices& services) {
  using C = ConsoleControls;
  constexpr engine::Vec2 kSize = ui::kit::kButtonSize;
  engine::Object& screen = Panel(canvas, "ConsoleAuth", {0.0f, 0.0f}, {1920.0f, 1080.0f});
  auto& flow = screen.Add<ConsoleAuthManager>(services);
  Panel(screen, "PSNManager", {0.0f, 0.0f}, {0.0f, 0.0f}).Add<PSNManager>();
  engine::Object& root = Panel(screen, "Screen", {0.0f, 0.0f}, {1920.0f, 1080.0f});
  // Hidden until ConsoleAuthManager::Setup turns it on. The flow sits on the parent panel, so
  // hiding this one does not switch the flow off.
  root.SetActive(false);
  flow.m_Screen = &root;

  engine::Object& playstation = Panel(root, "RegisterPlaystation", {0.0f, 0.0f}, {900.0f, 800.0f});
  flow.m_RegisterPlaystation = &playstation;
  // The last argument has to be a name the flow registered in its constructor, since the button
  // finds its call by that name.
  flow.m_RegisterButtonPlaystation = &Button(playstation, C::kCreatePlaystation, "LOGIN/TID_BUTTON_CREATE",
                                             {0.0f, 80.0f}, kSize, flow, C::kCreateAccount);
  flow.m_GoToLoginTolkPlaystation = &Button(playstation, C::kGoToTolkPlaystation, "LOGIN/TID_BUTTON_TOLK_LOGIN",
                                            {0.0f, -60.0f}, kSize, flow, C::kShowTolk);
  flow.m_RegisterTextErrorPlaystation = &Label(playstation, "RegisterTextErrorPlaystation", "", {0.0f, -300.0f});

  engine::Object& tolk = Panel(root, "LoginTolk", {0.0f, 0.0f}, {900.0f, 800.0f});
  // The register panel is left on inside the hidden root. The set-up hides both sections before it
  // shows anything.
  tolk.SetActive(false);
  flow.m_LoginTolk = &tolk;
  flow.m_Email = &Field(tolk, "Email", "LOGIN/TID_TEXT_INSERT_VALID_EMAIL", {0.0f, 200.0f});
  flow.m_Password = &Field(tolk, "Password", "LOGIN/TID_TEXT_INSERT_VALID_PASSWORD", {0.0f, 100.0f});
  flow.m_LoginButton =
      &Button(tolk, C::kLoginButton, "LOGIN/TID_BUTTON_TOLK_LOGIN", {0.0f, -40.0f}, kSize, flow, C::kLogIn);
  flow.m_ForgotPassword =
      &Button(tolk, C::kForgotPassword, "MISC/TID_BUTTON_REQUEST", {0.0f, -170.0f}, {400.0f, 80.0f});
  flow.m_LoginTextError = &Label(tolk, "LoginTextError", "", {0.0f, -300.0f});

  // Placed on the outer panel and not in a section, so switching sections or hiding the inner
  // panel does not take it away.
  flow.m_SettingsButton = &Button(screen, C::kSettingsButton, "INFO/TID_SETTINGS", {820.0f, 460.0f}, {200.0f, 100.0f},
                                  flow, C::kOpenSettings);
  engine::Label& reconnecting = Label(screen, "ReconnectingText", "", {0.0f, -460.0f}, {600.0f, 80.0f});
  reconnecting.GetObject().SetActive(false);
  flow.m_TextReconnecting = &reconnecting;
  // Done last, so the controller receives a flow whose handles are all bound. Without a controller
  // in the services the screen is still built, only not seated.
  if (LoginManager* login = services.m_Login) login->m_ConsoleAuthManager.Fill(flow);
}

}  // namespace account
