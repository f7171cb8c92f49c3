// The phone's local notifications: a channel to post on, the status of a
// notification by id, sending with an explicit id, replacing and cancelling.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/rgba_image.h"

namespace platform {

enum class LockScreenVisibility { Public, Private, Secret };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the system's default importance
  bool enableLights = false;
  std::string group;
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = false;
  bool enableVibration = false;
  std::vector<std::int64_t> vibrationPattern;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::int64_t fireTimeUtcMs = 0;
  std::string smallIcon;
  std::string largeIcon;
  Rgba32 color{0, 0, 0, 255};  // the accent colour
  bool dismissOnTap = true;
};

enum class NotificationStatus : int { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

const char* ToString(NotificationStatus status);

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  virtual void Send(const LocalNotification& notification, int id, const std::string& channelId) = 0;
  // Takes the place of notification `id` (new time and texts).
  virtual void Replace(const LocalNotification& notification, int id, const std::string& channelId) = 0;
  virtual void Cancel(int id) = 0;
};

}  // namespace platform
