/*
 * Builds the log-in scene in code and registers the builder under the scene's address. An inactive
 * root gets the controller, then a background canvas and four hidden flow canvases, and each
 * flow's screen is built into its canvas and wired to the controller. The mobile screen is laid
 * out here, while the other three come from their own builders, which are handed the controller
 * itself. The root is activated last, once the references are filled in.
 */
#include "account/login/login_scene.h"

#include <string>

#include "account/console/console_screen.h"
#include "account/desktop/desktop_screen.h"
#include "account/launcher/launcher_screen.h"
#include "account/login/login_manager.h"
#include "account/mobile/mobile_auth_manager.h"
#include "core/text/translation.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/toolkit/layout/layout_nodes.h"

namespace account {

namespace {

// A full-screen canvas, hidden until the controller picks its flow.
engine::Object& FlowCanvas(engine::Object& parent, const std::string& name) {
  // The canvas is a child of the given parent and scales from a 1920 by 1080 design, the size the
  // screens and the background are laid out in.
  engine::Object& canvas = parent.GetEngine().CreateObject(name, &parent);
  canvas.Add<engine::Canvas>();
  canvas.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
  canvas.SetActive(false);
  return canvas;
}

// Makes an image with a button and a caption of the same size on top. The term is translated once,
// while the scene is built, and the text is not refreshed here afterwards.
engine::Button& LabelledButton(engine::Object& parent, const std::string& name, const std::string& term,
                               engine::Vec2 at) {
  engine::Object& object = AddLayoutNode(parent, name, {600.0f, 110.0f}, at);
  object.Add<engine::Image>();
  engine::Button& button = object.Add<engine::Button>();
  AddLayoutNode(object, "Caption", {600.0f, 110.0f}, {0.0f, 0.0f})
      .Add<engine::Label>()
      .SetText(GameUtils::GetTranslation(term));
  return button;
}

// Lays out the mobile flow and hands it the nodes it shows, hides or writes to. The two buttons
// are 110 high and sit at 80 and -80, so their centres are 160 apart and a gap of 50 stays between
// them.
void BuildMobileScreen(engine::Object& canvas, LoginManager& login) {
  engine::Object& screen = AddLayoutNode(canvas, "MobileAuth", {1920.0f, 1080.0f}, {0.0f, 0.0f});
  auto& flow = screen.Add<MobileAuthManager>();
  engine::Object& buttons = AddLayoutNode(screen, "LoginButtons", {700.0f, 400.0f}, {0.0f, -120.0f});
  flow.m_LoginButtonsSection = &buttons;
  flow.m_LoginSectionButton = &LabelledButton(buttons, "TolkButton", "LOGIN/TID_BUTTON_TOLK_LOGIN", {0.0f, 80.0f});
  flow.m_LoginGuestButton = &LabelledButton(buttons, "GuestButton", "LOGIN/TID_BUTTON_PLAY_AS_GUEST", {0.0f, -80.0f});
  flow.m_AlertTextfield = &AddLayoutNode(screen, "AlertText", {1400.0f, 80.0f}, {0.0f, -380.0f}).Add<engine::Label>();
  flow.m_ContainerLoginFields = &AddLayoutNode(screen, "LoginFields", {700.0f, 400.0f}, {0.0f, -120.0f});
  engine::Label& reconnecting =
      AddLayoutNode(screen, "ReconnectingText", {600.0f, 80.0f}, {0.0f, -460.0f}).Add<engine::Label>();
  // Hidden from the start: the flow shows this line only while it tries to reconnect.
  reconnecting.GetObject().SetActive(false);
  flow.m_TextReconnecting = &reconnecting;
  login.m_MobileAuthManager.Fill(flow);
}

}  // namespace

void BuildLoginScene(engine::Scene& scene) {
  engine::Object& root = scene.CreateRoot("LoginManager");
  // Wired before it goes live, as a scene is read.
  root.SetActive(false);
  auto& login = root.Add<LoginManager>();

  engine::Object& background = FlowCanvas(root, "BackgroundCanvas");
  // FlowCanvas hides what it makes, but the background belongs to no single flow and has to be
  // visible from the start. Its order of -1 is meant to keep it behind the flow canvases, which
  // set none.
  background.SetActive(true);
  background.Get<engine::Canvas>()->SetSortingOrder(-1);
  engine::Image& image = AddLayoutNode(background, "Background", {1920.0f, 1080.0f}, {0.0f, 0.0f}).Add<engine::Image>();
  login.m_BackgroundImage = &image;
  login.m_BackgroundDefault = engine::Sprite::Make("LoginBackgroundDefault", 1920.0f, 1080.0f);
  login.m_BackgroundSignIn = engine::Sprite::Make("LoginBackgroundSignIn", 1920.0f, 1080.0f);
  image.SetSprite(login.m_BackgroundDefault);

  engine::Object& mobile = FlowCanvas(root, "MobileCanvas");
  login.m_MobileCanvas = &mobile;
  BuildMobileScreen(mobile, login);
  login.m_LauncherCanvas = &FlowCanvas(root, "LauncherCanvas");
  BuildLauncherScreen(*login.m_LauncherCanvas.Get(), login);
  login.m_DesktopCavas = &FlowCanvas(root, "DesktopCanvas");
  BuildDesktopScreen(*login.m_DesktopCavas.Get(), login);
  login.m_ConsoleCanvas = &FlowCanvas(root, "ConsoleCanvas");
  BuildConsoleScreen(*login.m_ConsoleCanvas.Get(), login);
  // Has to stay last: activated earlier, the controller could start with canvases or flows still
  // empty.
  root.SetActive(true);
}

void RegisterLoginScene(engine::Engine& engine) {
  engine.GetScenes().Register(kLoginSceneAddress, kLoginSceneAddress, BuildLoginScene);
}

}  // namespace account
