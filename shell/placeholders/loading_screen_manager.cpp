/*
 * Keeps the loading screen's state in plain fields, journals its switches and progress, and ties
 * its visibility to the hard input block.
 */
#include "shell/placeholders/loading_screen_manager.h"

#include "engine/core/engine.h"
#include "shell/input/input_manager.h"

namespace shell {

InputManager* LoadingScreenManager::Input() const { return GetEngine().FindFirst<InputManager>(); }

void LoadingScreenManager::TurnOnScreen(bool on) {
  m_IsShown = on;
  if (on) m_FakeBar = false;
  GetEngine().GetJournal().Info("ui.loading", on ? "on" : "off");
  // Looked up at the time of the call, so the screen also works without an input manager. Turning
  // off releases soft blocks too.
  if (InputManager* input = Input()) input->HardBlockInput(on);
}

void LoadingScreenManager::SetText(std::string text) { m_Text = std::move(text); }

void LoadingScreenManager::ShowProgress(const std::string& text, float fill) {
  m_Text = text;
  m_Fill = fill;
  m_FakeBar = false;
  GetEngine().GetJournal().Info("ui.loading", "progress", {{"text", text}, {"fill", std::to_string(fill)}});
}

void LoadingScreenManager::ShowFakeBar() {
  m_FakeBar = true;
  GetEngine().GetJournal().Info("ui.loading", "fake bar");
}

void LoadingScreenManager::SetRealLoading(std::string_view text, float value, float maximum) {
  // A value of 30 out of 120 gives 0.25; with a maximum of 0 or less the value itself is the fill,
  // which avoids the division.
  ShowProgress(std::string(text), maximum > 0.0f ? value / maximum : value);
}

}  // namespace shell
