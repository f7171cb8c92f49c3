// `LoadingScreenManager`: the full-screen loading screen that covers the game
// at start-up and during scene changes. While it is on, input is hard
// blocked, both persistent cameras are off, background loading runs at high
// priority and the garbage collector only runs when asked. It shows a splash
// for the first two seconds of start-up, a real or an animated progress bar,
// and rotates localised tips under the bar. It also serves the content
// layer's loading-screen slot (its registration puts it there) and the
// persistent UI layer's. Turning on and off and every bar change are
// journalled on "loading".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/database/loading_screen.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "shell/root/loading_screen_control.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_slots.h"

class Cameras;
class InputControl;

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {

// The handles of `LoadingScreenManager` its layout binds, in one value the
// compiler copies.
struct LoadingScreenManagerRefs : ui::kit::Refs<LoadingScreenManagerRefs> {
  engine::Ref<engine::Object> m_DefaultLoadingScreen;
  engine::Ref<engine::Object> m_SplashLoadingScreen;
  engine::Ref<engine::Object> m_ContainerFakeProgressBar;
  engine::Ref<engine::Object> m_ContainerRealProgressBar;
  engine::Ref<engine::Image> m_ImageRealLoadingBar;
  engine::Ref<engine::Label> m_RealLoadingText;
  engine::Ref<engine::Label> m_LoadingText_Base;
};

// What the screen uses of the rest of the game, handed in by its
// registration (`RegisterLoadingScreen`).
struct LoadingScreenServices : ui::kit::Services<LoadingScreenServices> {
  // The input, hard blocked while the screen is on.
  Slot<InputControl>* m_Input = nullptr;
  // The persistent cameras, off while the screen is on.
  Slot<Cameras>* m_Cameras = nullptr;
};

class LoadingScreenManager : public engine::Component,
                             public shell::LoadingScreenControl,
                             public PersistentUiLoadingScreen,
                             public LoadingScreenManagerRefs,
                             public LoadingScreenServices {
 public:
  explicit LoadingScreenManager(const LoadingScreenServices& services = {}) : LoadingScreenServices(services) {}

  static constexpr float kSplashSeconds = 2.0f;
  static constexpr float kTipWindowStep = 5.0f;

  std::string m_UpdateGPUMsgTid;
  std::vector<std::string> m_FlavorTids;

  void TurnOnScreen(bool splash) override;
  void TurnOffScreen() override;
  void SetRealLoading(std::string_view text, float current, float total) override;
  void SetFakeLoading() override;
  // Both arguments are ignored: what the screen shows is the tip rotation,
  // started here unless one runs.
  void SetLoadingText(const std::string& text, bool flag) override;
  bool IsLoadingScreenActive() const;
  void CancelUpdateGPUMsg() override;

  // The shell's loading screen. Shown before this component runs (the
  // start-up's first step comes while the root object goes live), it turns
  // on once it runs, since its routines can start only then.
  void ShowScreen(bool splash) override;
  void HideScreen() override;
  void SetScreenText(const std::string& text) override { SetLoadingText(text, false); }

  bool IsTipsRotationRunning() const { return m_TipsRoutine.IsRunning(); }

  void OnEnabled() override;

 private:
  engine::Task ShowTipsRoutine();
  engine::Task ShowSplashRoutine();
  // Both cameras' objects on or off; the UI camera's only with `uiToo`.
  void SwitchCameras(bool on, bool uiToo);
  void Journal(std::string text) const;

  engine::TaskHandle m_TipsRoutine;
  engine::TaskHandle m_UpdateGPUMsgRoutine;
  bool m_UpdateGPUMsgShown = false;
  std::optional<bool> pendingShow_;
};

}  // namespace ui
