/*
 * Builds the log-in scene under an inactive root and registers that builder with the engine. The
 * controller is created first with its services from the engine, because the service sets for the
 * flow screens are then derived from it. Each screen is built into its own hidden canvas, and the
 * root goes live last.
 */
#include "account/login_scene.h"

#include <string>

#include "account/console/console_screen.h"
#include "account/desktop/desktop_screen.h"
#include "account/launcher/launcher_screen.h"
#include "account/login/login_flow_services.h"
#include "account/login/login_manager.h"
#include "account/mobile/mobile_auth_manager.h"
#include "account/mobile/mobile_screen.h"
#include "account/register_login_flows.h"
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
#include "shell/orientation/orientation_controller.h"
#include "ui/kit/layout_nodes.h"

namespace account {

namespace {

// A full-screen canvas, hidden until the controller picks its flow.
engine::Object& FlowCanvas(engine::Object& parent, const std::string& name) {
  engine::Object& canvas = parent.GetEngine().CreateObject(name, &parent);
  canvas.Add<engine::Canvas>();
  // Matches the 1920 by 1080 of the background picture, which therefore fills the canvas at the
  // reference size.
  canvas.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

void BuildLoginScene(engine::Scene& scene) {
  engine::Object& root = scene.CreateRoot("LoginManager");
  // Wired before it goes live, as a scene is read.
  root.SetActive(false);
  // Added while the root is inactive; the references it needs are filled in by the lines that
  // follow.
  auto& login = root.Add<LoginManager>(LoginManagerServicesFor(scene.GetEngine()));

  engine::Object& background = FlowCanvas(root, "BackgroundCanvas");
  // Undoes the hiding done by FlowCanvas, since the picture stands behind whichever flow is
  // picked.
  background.SetActive(true);
  background.Get<engine::Canvas>()->SetSortingOrder(-1);
  engine::Image& image =
      ui::AddLayoutNode(background, "Background", {1920.0f, 1080.0f}, {0.0f, 0.0f}).Add<engine::Image>();
  login.m_BackgroundImage = &image;
  login.m_BackgroundDefault = engine::Sprite::Make("LoginBackgroundDefault", 1920.0f, 1080.0f);
  login.m_BackgroundSignIn = engine::Sprite::Make("LoginBackgroundSignIn", 1920.0f, 1080.0f);
  image.SetSprite(login.m_BackgroundDefault);
  // The picture is a landscape one: the canvas lays it out as the device
  // turns (the flows' canvases are the log-in controller's to show).
  auto& orientation = background.Add<shell::OrientationController>();
  // Only the picture's object is listed, not the whole canvas, so the orientation controller has
  // no hold on the flow canvases.
  orientation.m_LandscapeCanvases.emplace_back(&image.GetObject());

  // The desktop, launcher and console flows' services, found once.
  const LoginFlowServices flows = LoginFlowServicesFor(login);
  engine::Object& mobile = FlowCanvas(root, "MobileCanvas");
  login.m_MobileCanvas = &mobile;
  // The mobile screen takes a service set of its own; the other three share the one found above.
  BuildMobileScreen(mobile, MobileAuthServicesFor(login));
  login.m_LauncherCanvas = &FlowCanvas(root, "LauncherCanvas");
  BuildLauncherScreen(*login.m_LauncherCanvas.Get(), flows);
  login.m_DesktopCavas = &FlowCanvas(root, "DesktopCanvas");
  BuildDesktopScreen(*login.m_DesktopCavas.Get(), flows);
  login.m_ConsoleCanvas = &FlowCanvas(root, "ConsoleCanvas");
  BuildConsoleScreen(*login.m_ConsoleCanvas.Get(), flows);
  // Stays the last step, so that nothing under the root runs before all four screens are in place.
  root.SetActive(true);
}

void RegisterLoginScene(engine::Engine& engine) {
  // Hands over the function without running it: the scene is built when it is loaded.
  engine.GetScenes().Register(kLoginSceneAddress, kLoginSceneAddress, BuildLoginScene);
}

}  // namespace account
