// Test support: `StandInNotifications` takes the notification manager's
// place in the start-ups of the layers below the menus, and in screens
// shown on their own. It records each call on channel "notifications":
//   notifications: show text=… x=… y=… speed=… duration=…
//   notifications: schedule id=… title=… text=… fireDate=<epoch ms>
//   notifications: cancel id=…
#pragma once

#include "shell/placeholders/placeholder_manager.h"
#include "shell/root/ui_notifications.h"

namespace shell_testing {

class StandInNotifications : public shell::PlaceholderManager, public shell::UiNotifications {
 public:
  void ShowNotification(const std::string& text, engine::Vec3 position, float speed, float duration, bool useNumberFont,
                        bool shiftRight, bool shiftLeft) override;
  void ShowNotification(const std::string& text) override;
  void ShowNotificationCenterOfScreen(const std::string& text) override;
  void ScheduleSingleNotification(const std::string& title, const std::string& text, const TolkDate& date,
                                  int id) override;
  void CancelNotificationById(int id) override;

 private:
  const char* TrackingName() const override { return "16_UINotificationManager"; }
};

}  // namespace shell_testing
