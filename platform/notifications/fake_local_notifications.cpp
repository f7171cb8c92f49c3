/*
 * Answers the notification calls from maps in memory and the engine's clock; nothing is posted to
 * a system. Send and Replace both go through Put, which stores a notification only while the
 * service is available and its channel is registered. Whether a notification has fired is not
 * stored: Status works it out from the clock at each call. Forced statuses lie in a map of their
 * own, over the computed ones.
 */
#include "platform/notifications/fake_local_notifications.h"

#include "engine/core/engine.h"

namespace platform {

namespace {
constexpr const char* kChannel = "notifications";
}

const char* ToString(NotificationStatus status) {
  switch (status) {
    case NotificationStatus::Unavailable:
      return "Unavailable";
    case NotificationStatus::Unknown:
      return "Unknown";
    case NotificationStatus::Scheduled:
      return "Scheduled";
    case NotificationStatus::Delivered:
      return "Delivered";
  }
  // Reached only by a value outside the enumerators, such as one cast from another int.
  return "Unknown";
}

void FakeLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Journalled before the check, so a refused registration leaves this entry as well as the error.
  engine_.GetJournal().Info(
      kChannel, "RegisterChannel",
      {{"id", channel.id}, {"name", channel.name}, {"importance", std::to_string(channel.importance)}});
  if (channel.id.empty()) {
    engine_.GetJournal().Error(kChannel, "RegisterChannel refused: a channel needs an id");
    return;
  }
  // Registering an id again overwrites the earlier channel.
  channels_[channel.id] = channel;
}

NotificationStatus FakeLocalNotifications::Status(int id) const {
  NotificationStatus status = NotificationStatus::Unknown;
  // The order of the branches is the precedence: unavailable beats a forced status, and a forced
  // one beats the clock, even for an id that was never sent.
  if (!available_) {
    status = NotificationStatus::Unavailable;
  } else if (auto forced = forced_.find(id); forced != forced_.end()) {
    status = forced->second;
  } else if (auto it = notifications_.find(id); it != notifications_.end()) {
    // The fire time itself counts as fired. If the clock is set back before it, the same
    // notification reads as scheduled again.
    const bool fired = engine_.GetClock().UtcNowMs() >= it->second.notification.fireTimeUtcMs;
    status = fired ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
  }
  engine_.GetJournal().Info(kChannel, "Status", {{"id", std::to_string(id)}, {"status", ToString(status)}});
  return status;
}

void FakeLocalNotifications::Send(const LocalNotification& notification, int id, const std::string& channelId) {
  Put("Send", notification, id, channelId);
}

void FakeLocalNotifications::Replace(const LocalNotification& notification, int id, const std::string& channelId) {
  Put("Replace", notification, id, channelId);
}

void FakeLocalNotifications::Put(const char* what, const LocalNotification& notification, int id,
                                 const std::string& channelId) {
  engine::Journal& journal = engine_.GetJournal();
  // Built before the checks, so that a refusal is journalled with the same details as a success.
  const std::vector<engine::JournalField> fields = {{"id", std::to_string(id)},
                                                    {"channel", channelId},
                                                    {"title", notification.title},
                                                    {"text", notification.text},
                                                    {"fireTimeUtcMs", std::to_string(notification.fireTimeUtcMs)}};
  if (!available_) {
    journal.Warning(kChannel, std::string(what) + " ignored: notifications are unavailable", fields);
    return;
  }
  if (channels_.count(channelId) == 0) {
    journal.Error(kChannel, std::string(what) + " refused: the channel is not registered", fields);
    return;
  }
  journal.Info(kChannel, what, fields);
  // Keyed by id alone: Send on an id in use overwrites it, and Replace on an unknown id simply
  // adds it.
  notifications_[id] = SentNotification{id, channelId, notification};
  // A new notification starts with its computed status, so a test must force a status after
  // sending, not before.
  forced_.erase(id);
}

void FakeLocalNotifications::Cancel(int id) {
  engine_.GetJournal().Info(kChannel, "Cancel", {{"id", std::to_string(id)}});
  // Erasing an id that is not there does nothing, so cancelling twice is harmless.
  notifications_.erase(id);
  forced_.erase(id);
}

void FakeLocalNotifications::ForceStatus(int id, std::optional<NotificationStatus> status) {
  if (status) {
    forced_[id] = *status;
  } else {
    forced_.erase(id);
  }
}

// The pointer leads into the map: it stays valid when other channels are added, and registering
// the same id again changes what it points to.
const NotificationChannel* FakeLocalNotifications::FindChannel(const std::string& id) const {
  auto it = channels_.find(id);
  return it == channels_.end() ? nullptr : &it->second;
}

const SentNotification* FakeLocalNotifications::Find(int id) const {
  auto it = notifications_.find(id);
  return it == notifications_.end() ? nullptr : &it->second;
}

std::vector<SentNotification> FakeLocalNotifications::All() const {
  std::vector<SentNotification> out;
  out.reserve(notifications_.size());
  // The map is ordered, so the copies come out by ascending id.
  for (const auto& [id, sent] : notifications_) out.push_back(sent);
  return out;
}

}  // namespace platform
