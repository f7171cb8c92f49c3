/*
 * The calls keep the latest state in the public fields and journal each change, so a test can
 * check either. Showing and hiding pass their flag on to the input manager's hard block, if there
 * is one. The real and the fake bar exclude each other: showing one sets the fake-bar flag to
 * match.
 */
#include "shell/testing/recording_loading_screen.h"

#include "engine/core/engine.h"
#include "shell/input/input_manager.h"

namespace shell_testing {

shell::InputManager* RecordingLoadingScreen::Input() const { return GetEngine().FindFirst<shell::InputManager>(); }

void RecordingLoadingScreen::OnCreate() {
  // A real screen registered before the root went live keeps the slot.
  Slot<LoadingScreen>& slot = LoadingScreenSlot(GetEngine());
  if (!slot.IsFilled()) slot.Fill(*this);
}

void RecordingLoadingScreen::TurnOnScreen(bool on) {
  m_IsShown = on;
  if (on) m_FakeBar = false;
  GetEngine().GetJournal().Info("ui.loading", on ? "on" : "off");
  if (shell::InputManager* input = Input()) input->HardBlockInput(on);
}

void RecordingLoadingScreen::SetText(std::string text) {
  m_Text = std::move(text);
  GetEngine().GetJournal().Info("ui.loading", "text " + m_Text);
}

void RecordingLoadingScreen::ShowProgress(const std::string& text, float fill) {
  m_Text = text;
  m_Fill = fill;
  m_FakeBar = false;
  GetEngine().GetJournal().Info("ui.loading", "progress", {{"text", text}, {"fill", std::to_string(fill)}});
}

void RecordingLoadingScreen::ShowFakeBar() {
  m_FakeBar = true;
  GetEngine().GetJournal().Info("ui.loading", "fake bar");
}

void RecordingLoadingScreen::SetRealLoading(std::string_view text, float value, float maximum) {
  // With a positive maximum the fill is a share, so 3 of 4 gives 0.75; otherwise the value itself
  // is the fill and nothing is divided by zero.
  ShowProgress(std::string(text), maximum > 0.0f ? value / maximum : value);
}

}  // namespace shell_testing
