// The permission stand-in. The system state starts as never asked
// (Pending). A request when the permission is allowed or denied for good
// answers at once, as the system shows no dialog then; otherwise it stays
// pending while the player "looks at the dialog" and takes the scripted
// answer (default: allowed) that many frames later, at frame step 4, which
// also becomes the system state. Journalled on "permission".
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <memory>

#include "platform/tracking/notification_permission.h"

namespace engine {
class Engine;
}

namespace platform {

class FakeNotificationPermission : public NotificationPermission {
 public:
  explicit FakeNotificationPermission(engine::Engine& engine) : engine_(engine) {}

  std::shared_ptr<const PermissionRequest> Request() override;

  // --- For tests ------------------------------------------------------------
  void SetSystemState(PermissionStatus state) { state_ = state; }
  PermissionStatus SystemState() const { return state_; }
  // The player's answer to the next dialogs; 0 frames: never answers.
  void ScriptAnswer(PermissionStatus answer, int frames = 1) {
    answer_ = answer;
    frames_ = frames;
  }
  int DialogsShown() const { return dialogs_; }

 private:
  engine::Engine& engine_;
  PermissionStatus state_ = PermissionStatus::Pending;
  PermissionStatus answer_ = PermissionStatus::Allowed;
  int frames_ = 1;
  int dialogs_ = 0;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace platform
