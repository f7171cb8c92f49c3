// PLACEHOLDER for the persistent UI, which ui::RegisterManagers replaces in
// the running client: it stands in for the UI layer in the shell's own
// start-up tests. Its input handlers record each call on channel "ui.input"
// ("OnScroll phase=canceled x=0 y=0"); the scene hooks do nothing.
#pragma once

#include "shell/placeholders/placeholder_manager.h"
#include "shell/root/persistent_ui_input.h"

namespace shell {

class RecordingPersistentUi : public PlaceholderManager, public PersistentUiInput {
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

}  // namespace shell
