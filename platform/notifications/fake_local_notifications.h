// The local-notification stand-in: it keeps the registered channels and the
// notifications by id. A notification reads as scheduled until the wall
// clock reaches its fire time, then as delivered. Tests can make the service
// unavailable or force the status of an id. Sending on a channel that was
// never registered is refused with a journal error. Every call is journalled
// on "notifications".
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/local_notifications.h"

namespace engine {
class Engine;
}

namespace platform {

struct SentNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;
};

class FakeLocalNotifications : public LocalNotifications {
 public:
  explicit FakeLocalNotifications(engine::Engine& engine) : engine_(engine) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  NotificationStatus Status(int id) const override;
  void Send(const LocalNotification& notification, int id, const std::string& channelId) override;
  void Replace(const LocalNotification& notification, int id, const std::string& channelId) override;
  void Cancel(int id) override;

  // --- For tests ------------------------------------------------------------
  void SetAvailable(bool available) { available_ = available; }
  // Forces what Status answers for `id`; none gives the computed status back.
  void ForceStatus(int id, std::optional<NotificationStatus> status);
  const NotificationChannel* FindChannel(const std::string& id) const;
  // Sent and not cancelled, by id (delivered ones included).
  const SentNotification* Find(int id) const;
  std::vector<SentNotification> All() const;

 private:
  void Put(const char* what, const LocalNotification& notification, int id, const std::string& channelId);

  engine::Engine& engine_;
  bool available_ = true;
  std::map<std::string, NotificationChannel> channels_;
  std::map<int, SentNotification> notifications_;
  std::map<int, NotificationStatus> forced_;
};

}  // namespace platform
