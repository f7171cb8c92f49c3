// PLACEHOLDER until the persistent UI layer brings the real loading screen:
// `LoadingScreenManager` with the least the shell needs of it. Turning it on
// hard-blocks input and turning it off releases the block; its text and the
// real and fake progress bars are recorded (channel "ui.loading") so that a
// headless run and tests can see them.
#pragma once

#include <string>

#include "content/database/loading_screen.h"
#include "engine/core/component.h"

namespace shell {

class InputManager;

class LoadingScreenManager : public engine::Component, public LoadingScreen {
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

  // The content layer's loading screen.
  void SetRealLoading(std::string_view text, float value, float maximum) override;
  void SetFakeLoading() override { ShowFakeBar(); }
  void CancelUpdateGPUMsg() override {}

 private:
  InputManager* Input() const;
};

}  // namespace shell
