// What the root and the scene manager ask of the persistent UI: the global
// input events as the input actions deliver them (back, enter, navigate,
// scroll), and around a scene load the camera background, the set-up for
// the menus or a fight and closing the settings popup at once. The UI
// layer's persistent UI implements it and takes its place on the root.
#pragma once

namespace engine {
class InputContext;
}

namespace shell {

class PersistentUiInput {
 public:
  virtual ~PersistentUiInput() = default;
  virtual void OnBackClicked(const engine::InputContext& context, bool userAuthenticated) = 0;
  virtual void OnEnterClicked(const engine::InputContext& context) = 0;
  virtual void OnNavigate(const engine::InputContext& context) = 0;
  virtual void OnScroll(const engine::InputContext& context) = 0;
  // Closes the settings popup at once when there is one (nothing without).
  virtual void ForceCompleteCloseSettings() = 0;
  virtual void EnableCameraBackground(bool enabled) = 0;
  virtual void SetupMenus() = 0;
  virtual void SetupGameplay() = 0;
};

}  // namespace shell
