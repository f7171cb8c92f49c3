/*
 * Keeps the notification list sorted newest first and talks to the backend about it. Initialize
 * replaces the list and AddNotification merges into it; both end with a sort, because the unseen
 * count and the seen marker read the list from its front. The marker itself lives in the player
 * data, not here. Deletes touch the list only from the answer callback, so between request and
 * answer the entry is still listed.
 */
#include "net/notifications/notification_manager.h"

#include <algorithm>
#include <memory>

#include "core/errors/error_texts.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "net/endpoints/player_self_api.h"
#include "net/notifications/notification_reactions.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"

namespace net {

void NotificationManager::OnCreate() {
  // The manager registers in two places: GetToDoHandlerAmount finds it through the session
  // managers, other code through the session slot. A reaction that was set before this point is
  // kept.
  SessionManagersOf(GetEngine()).notifications = engine::Ref<NotificationManager>(this);
  SessionSlotsOf(GetEngine()).notifications.Fill(*this);
  if (!reaction_)
    reaction_ = [](const Notification& notification) { NotificationReactions::ProcessNotification(notification); };
}

engine::Task NotificationManager::Setup() { co_await engine::NextFrame(); }

// The sort is stable, so notifications with equal timestamps keep the order in which they were
// listed.
void NotificationManager::SortNewestFirst(std::vector<Notification>& notifications) {
  std::stable_sort(notifications.begin(), notifications.end(),
                   [](const Notification& a, const Notification& b) { return a.m_Timestamp > b.m_Timestamp; });
}

void NotificationManager::RefreshBadges() {
  if (ToDoBadges* badges = FindSessionSlot(&SessionSlots::badges)) {
    badges->Refresh(ToDoBadges::kWallet);
    badges->Refresh(ToDoBadges::kOptionsMenu);
  }
}

void NotificationManager::ShowError(BackendResponseCode code) {
  if (Popups* popups = FindCurrent(&ManagerSlots::popups)) {
    popups->ShowPopupConfirmation(
        {"POPUPS/TID_TEXT_ERROR", GameUtils::GetErrorText(code), "POPUPS/TID_BUTTON_ACCEPT", "", nullptr, nullptr});
  }
}

void NotificationManager::Initialize(const Notifications& notifications) {
  m_Notifications = notifications;
  SortNewestFirst(m_Notifications);
}

void NotificationManager::AddNotification(const Notifications& notifications) {
  bool added = false;
  for (const Notification& notification : notifications) {
    // The search covers entries appended earlier in this same loop, so a notification that comes
    // twice in one batch is added and reacted to once.
    const bool listed = std::any_of(m_Notifications.begin(), m_Notifications.end(),
                                    [&](const Notification& held) { return held.Equals(notification); });
    if (listed) continue;
    m_Notifications.push_back(notification);
    added = true;
    // Reactions run in the order of the incoming list and before the sort, so while they run the
    // new entry is still at the end of the list.
    if (reaction_) reaction_(notification);
  }
  if (!added) return;
  SortNewestFirst(m_Notifications);
  RefreshBadges();
  m_OnNotificationAdded.Invoke();
}

// Walks from the newest entry and stops at the first one at or below the marker, which is right
// only while the list is sorted. With timestamps 9, 5, 4 and a marker of 4, it counts 9 and 5 and
// returns 2. Without player data the marker is 0.
std::int32_t NotificationManager::GetNewNotificationsAmount() const {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::int64_t seen = player != nullptr ? player->m_LastNotificationSeen : 0;
  std::int32_t count = 0;
  for (const Notification& notification : m_Notifications) {
    if (notification.m_Timestamp <= seen) break;
    if (notification.m_Type != Model::NotificationType::CANCELLED_MINT) ++count;
  }
  return count;
}

// Static, so a caller needs no manager at hand; the amount is 0 when there is no session or no
// manager in it.
std::int32_t NotificationManager::GetToDoHandlerAmount() {
  const SessionManagers* managers = CurrentSessionManagers();
  const NotificationManager* manager = managers != nullptr ? managers->notifications.Get() : nullptr;
  return manager != nullptr ? manager->GetNewNotificationsAmount() : 0;
}

void NotificationManager::UpdateLastNotificationSeen() {
  if (m_Notifications.empty()) return;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  const std::int64_t newest = m_Notifications.front().m_Timestamp;
  if (newest == player->m_LastNotificationSeen) return;
  // The local marker moves before the badges are refreshed and the request is sent, so the count
  // drops without waiting for the backend.
  player->m_LastNotificationSeen = newest;
  RefreshBadges();
  PlayerSelfApi::MarkNotificationsSeen(newest, nullptr, [](BackendResponseCode code) { ShowError(code); });
}

void NotificationManager::DeleteNotification(const Notification& notification, Completion completion) {
  // The answer comes later, so the callback holds a reference it can test for null instead of a
  // bare this. It also copies the notification, since the parameter may refer to an element of the
  // very list it erases from.
  engine::Ref<NotificationManager> self(this);
  PlayerSelfApi::DeleteNotification(
      notification,
      [self, notification, completion](const Model::VornResponse<Notification>* answer) {
        const BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
        NotificationManager* manager = self.Get();
        if (manager != nullptr && code == BackendResponseCode::SUCCESS) {
          auto& list = manager->m_Notifications;
          // The entry is looked up again at answer time because the list may have changed since
          // the request; if it is already gone, nothing is erased and the completion still gets
          // SUCCESS.
          const auto at = std::find_if(list.begin(), list.end(),
                                       [&](const Notification& held) { return held.Equals(notification); });
          if (at != list.end()) list.erase(at);
        }
        if (completion) completion(code);
      },
      [completion](BackendResponseCode code) {
        // ShowError is static, so the popup and the completion work without the manager.
        ShowError(code);
        if (completion) completion(code);
      });
}

void NotificationManager::DeleteAllNotification(Completion completion) {
  if (m_Notifications.empty()) return;
  engine::Ref<NotificationManager> self(this);
  PlayerSelfApi::DeleteAllNotifications(
      [self, completion](const Model::VornResponse<>* answer) {
        const BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
        NotificationManager* manager = self.Get();
        if (manager != nullptr && code == BackendResponseCode::SUCCESS) manager->m_Notifications.clear();
        if (completion) completion(code);
      },
      [completion](BackendResponseCode code) {
        ShowError(code);
        if (completion) completion(code);
      });
}

}  // namespace net
