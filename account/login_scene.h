// The log-in scene's layout, registered as the scene the shell loads for
// the log-in ("LoginScene"): the controller with its four flow canvases
// (mobile, launcher, desktop, console), each with its screen, the
// background image with its default and sign-in pictures, and
// the mobile screen: the panel with the Tolk and guest buttons, the alert
// line, the log-in fields' container and the reconnecting line.
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace account {

inline constexpr const char* kLoginSceneAddress = "LoginScene";

void BuildLoginScene(engine::Scene& scene);
// Registers the builder under kLoginSceneAddress, in place of any other.
void RegisterLoginScene(engine::Engine& engine);

}  // namespace account
