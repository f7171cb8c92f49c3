/*
 * Checks the defaults of a new notification document and what its equality counts. Each equality
 * case copies one document and changes a single thing, so a failure points at that field or at the
 * order.
 */
#include "model/notifications/player_notification_instance_data.h"

#include <gtest/gtest.h>

namespace Model {
namespace {

// Sets a fixed time over the constructor's clock reading, so that equality does not depend on when
// the test runs.
PlayerNotificationInstanceData::Notification Made(int64_t time, NotificationType type, const char* id) {
  PlayerNotificationInstanceData::Notification notification;
  notification.m_Timestamp = time;
  notification.m_Type = type;
  notification.m_Id = id;
  return notification;
}

TEST(PlayerNotificationTest, ANewDocumentHasNoMatchNoRoundAndNoBan) {
  PlayerNotificationInstanceData document;
  EXPECT_FALSE(document.IsMatchStarted());
  EXPECT_EQ(document.m_LastRound, -1);
  EXPECT_EQ(document.m_Ban, -1);
  // A negative time counts as started too, since the check is for non-zero and not for a later
  // time.
  for (const int64_t time : {int64_t{1}, int64_t{-5}}) {
    document.m_DisconnectionTime = time;
    EXPECT_TRUE(document.IsMatchStarted()) << time;
  }
}

TEST(PlayerNotificationTest, EqualityWalksNotificationsInOrderAndIgnoresTheBase) {
  const auto a = Made(1, NotificationType::PURCHASE, "p1");
  const auto b = Made(2, NotificationType::GUILD_JOIN, "g1");
  PlayerNotificationInstanceData first;
  first.m_Notifications = {a, b};
  PlayerNotificationInstanceData reordered = first;
  reordered.m_Notifications = {b, a};
  EXPECT_FALSE(first.Equals(reordered));

  PlayerNotificationInstanceData emoteTime = first;
  emoteTime.m_LastReceivedEmoteTime = 9;
  EXPECT_FALSE(first.Equals(emoteTime));

  PlayerNotificationInstanceData version = first;
  version.m_Version = "7";
  EXPECT_TRUE(first.Equals(version));

  // The payload is the only difference, and Notification::Equals reads time, type and id.
  auto withPayload = a;
  withPayload.m_Payload = R"({"m_Tid":"x"})";
  EXPECT_TRUE(a.Equals(withPayload));
}

}  // namespace
}  // namespace Model
