// `NotificationManager`: the client's copy of the player's notifications,
// newest first. The notification listener hands it the list of every
// player document: the first after a log-in replaces the list, later ones
// add what is new and run each new notification's reaction. It counts the
// unseen notifications for the wallet and options badges, and offers the
// wallet the backend's mark-seen, delete and delete-all.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/base/manager.h"
#include "core/errors/backend_response_code.h"
#include "engine/core/event.h"
#include "model/notifications/player_notification_instance_data.h"
#include "net/session/session_slots.h"

namespace net {

class NotificationManager : public Manager, public PlayerNotificationsReceiver {
 public:
  using Notification = Model::PlayerNotificationInstanceData::Notification;
  using Completion = std::function<void(BackendResponseCode)>;
  // Runs the reaction of one notification as it is added.
  using Reaction = std::function<void(const Notification&)>;

  std::vector<Notification> m_Notifications;
  engine::Event<> m_OnNotificationAdded;

  void OnCreate() override;
  engine::Task Setup() override;

  // Replaces the list, newest first; no reaction, badge or event.
  void Initialize(const Notifications& notifications) override;
  // Appends and reacts to each one not listed yet; when any was added,
  // sorts, refreshes the badges and raises the event once.
  void AddNotification(const Notifications& notifications) override;
  // Listed notifications newer than the player's seen marker, without the
  // cancelled mints.
  std::int32_t GetNewNotificationsAmount() const;
  static std::int32_t GetToDoHandlerAmount();
  void UpdateLastNotificationSeen();
  // The list changes only when the backend answers SUCCESS; the callback
  // gets the answer's code, or the failure's after the error popup.
  void DeleteNotification(const Notification& notification, Completion completion);
  // Nothing at all (no request, no callback) on an empty list.
  void DeleteAllNotification(Completion completion);

  // The reaction run for each added notification (the notification
  // reactions unless a test puts in another).
  void SetReaction(Reaction reaction) { reaction_ = std::move(reaction); }

 private:
  static void SortNewestFirst(std::vector<Notification>& notifications);
  static void RefreshBadges();
  static void ShowError(BackendResponseCode code);

  Reaction reaction_;
};

}  // namespace net
