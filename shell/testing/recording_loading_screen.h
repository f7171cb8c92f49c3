// Test support: a stand-in for the loading screen, for the shell's tests
// that run without the UI layer (whose registration brings the real one):
// the least the shell needs of it. It takes the loading-screen slot when
// created, unless a real screen holds it already. Turning it on
// hard-blocks input and turning it off releases the block; its text and the
// real and fake progress bars are recorded (channel "ui.loading") so that a
// headless run and tests can see them.
#pragma once

#include <string>

#include "content/database/loading_screen.h"
#include "engine/core/component.h"
#include "shell/root/loading_screen_control.h"

namespace shell {
class InputManager;
}

namespace shell_testing {

class RecordingLoadingScreen : public engine::Component, public shell::LoadingScreenControl {
 public:
  bool m_IsShown = false;
  std::string m_Text;
  float m_Fill = 0.0f;
  bool m_FakeBar = false;

  void TurnOnScreen(bool on);
  void SetText(std::string text);
  // The real bar with its text and fill.
  void ShowProgress(const std::string& text, float fill);
  // The fake bar that runs to its end by itself.
  void ShowFakeBar();

  void OnCreate() override;

  // The shell's and the content layer's loading screen.
  void ShowScreen(bool /*splash*/) override { TurnOnScreen(true); }
  void HideScreen() override { TurnOnScreen(false); }
  void SetScreenText(const std::string& text) override { SetText(text); }
  void SetRealLoading(std::string_view text, float value, float maximum) override;
  void SetFakeLoading() override { ShowFakeBar(); }
  void CancelUpdateGPUMsg() override {}

 private:
  shell::InputManager* Input() const;
};

}  // namespace shell_testing
