/*
 * Builds the phone log-in screen as a tree of panels, buttons and labels and hands the pieces to
 * one MobileAuthManager component. The builder runs once per canvas, top down: the component
 * first, then the controls, each stored in a field of the component as it is made. Control names
 * and call names both come from MobileControls.
 */
#include "account/mobile/mobile_screen.h"

#include "account/login/login_manager.h"
#include "account/mobile/mobile_auth_manager.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"

namespace account {

void BuildMobileScreen(engine::Object& canvas, const MobileAuthServices& services) {
  using C = MobileControls;
  namespace kit = ui::kit;
  engine::Object& screen = kit::Panel(canvas, C::kScreen, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  // Added before the controls, because the button clicks below are bound to it.
  auto& flow = screen.Add<MobileAuthManager>(services);
  engine::Object& buttons = kit::Panel(screen, C::kButtons, {0.0f, -120.0f}, {700.0f, 400.0f});
  flow.m_LoginButtonsSection = &buttons;
  engine::Button& tolk = kit::Button(buttons, C::kTolkButton, "LOGIN/TID_BUTTON_TOLK_LOGIN", {0.0f, 80.0f});
  // The click is bound by call name, so renaming the call on the flow means changing
  // MobileControls as well.
  kit::OnClick(tolk, flow, C::kShowLoginFields);
  flow.m_LoginSectionButton = &tolk;
  engine::Button& guest = kit::Button(buttons, C::kGuestButton, "LOGIN/TID_BUTTON_PLAY_AS_GUEST", {0.0f, -80.0f});
  kit::OnClick(guest, flow, C::kPlayAsGuest);
  flow.m_LoginGuestButton = &guest;
  flow.m_AlertTextfield = &kit::Label(screen, C::kAlert, "", {0.0f, -380.0f});
  // Same parent, position and size as the button panel, so the two cover the same area of the
  // screen.
  flow.m_ContainerLoginFields = &kit::Panel(screen, C::kLoginFields, {0.0f, -120.0f}, {700.0f, 400.0f});
  flow.m_TextReconnecting = &kit::Label(screen, C::kReconnecting, "", {0.0f, -460.0f}, {600.0f, 80.0f});
  kit::SetShown(flow.m_TextReconnecting, false);
  // Done last, so the log-in manager receives a flow whose controls are all set. Without a log-in
  // manager the screen is still built.
  if (LoginManager* login = services.m_Flow.m_Login) login->m_MobileAuthManager.Fill(flow);
}

}  // namespace account
