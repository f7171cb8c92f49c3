// `UiNotifications`: the notification manager as the layers below the menus
// reach it through the persistent root (`PersistentManagers::
// m_UINotificationManager`): floating texts that rise and fade at a point
// of the screen, and the phone's reminders by numeric id.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

class TolkDate;

namespace engine {
class Engine;
}

namespace shell {

class UiNotifications {
 public:
  virtual ~UiNotifications() = default;

  // At a world point of the texts' canvas (one unit a screen pixel).
  virtual void ShowNotification(const std::string& text, engine::Vec3 position, float speed, float duration,
                                bool useNumberFont, bool shiftRight, bool shiftLeft) = 0;
  // At the pointer, rising at 100 for 3 seconds.
  virtual void ShowNotification(const std::string& text) = 0;
  virtual void ShowNotificationCenterOfScreen(const std::string& text) = 0;
  // Sends the reminder, or moves the one of that id already scheduled.
  virtual void ScheduleSingleNotification(const std::string& title, const std::string& text, const TolkDate& date,
                                          int id) = 0;
  // Cancels the reminder when it is scheduled.
  virtual void CancelNotificationById(int id) = 0;
};

// The root's notification manager; else, for a screen shown without a root
// (a fight on its own), the first one the engine holds; null without.
UiNotifications* FindUiNotifications(engine::Engine& engine);

}  // namespace shell
