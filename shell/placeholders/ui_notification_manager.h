// PLACEHOLDER until the menus layer brings the real `UINotificationManager`:
// local and push notifications, recorded on channel "notifications".
#pragma once

#include <cstdint>
#include <string>

#include "shell/placeholders/placeholder_manager.h"

namespace shell {

class UINotificationManager : public PlaceholderManager {
 public:
  void ShowNotification(const std::string& text, int position = 0, int size = 0, float duration = 0.0f, int flags = 0);
  void ScheduleSingleNotification(const std::string& title, const std::string& text, std::int64_t fireDateMs, int id);
  void CancelNotification(int id);

 private:
  const char* TrackingName() const override { return "16_UINotificationManager"; }
};

}  // namespace shell
