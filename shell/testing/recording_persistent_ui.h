// Test support: a stand-in for the persistent UI, for the shell's start-up
// tests that run without the UI layer (whose registration brings the real
// one). Its input handlers record each call on channel "ui.input"
// ("OnScroll phase=canceled x=0 y=0"); the scene hooks do nothing.
#pragma once

#include "shell/placeholders/placeholder_manager.h"
#include "shell/root/persistent_ui_input.h"

namespace shell_testing {

class RecordingPersistentUi : public shell::PlaceholderManager, public shell::PersistentUiInput {
 public:
  void OnBackClicked(const engine::InputContext& context, bool userAuthenticated) override;
  void OnEnterClicked(const engine::InputContext& context) override;
  void OnNavigate(const engine::InputContext& context) override;
  void OnScroll(const engine::InputContext& context) override;
  void ForceCompleteCloseSettings() override {}
  void EnableCameraBackground(bool /*enabled*/) override {}
  void SetupMenus() override {}
  void SetupGameplay() override {}

 private:
  void Record(const char* handler, const engine::InputContext& context, const char* authenticated);
  const char* TrackingName() const override { return "20_PersistentUIManager"; }
};

}  // namespace shell_testing
