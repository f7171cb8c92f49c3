#include "platform/notifications/fake_local_notifications.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace platform {
namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// Importance and lock-screen visibility are left unset on the channel, because the last test
// checks their defaults through it.
class FakeLocalNotificationsTest : public ::testing::Test {
 protected:
  FakeLocalNotificationsTest() {
    NotificationChannel channel;
    channel.id = "channel_id";
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.enableLights = true;
    notifications.RegisterChannel(channel);
  }

  // The fire time is counted from the harness's clock, not the machine's, so it moves with
  // SetUtcNow.
  LocalNotification Reminder(std::int64_t inMs, std::string title = "Come back") {
    LocalNotification n;
    n.title = std::move(title);
    n.text = "Your chest is ready";
    n.fireTimeUtcMs = h->GetClock().UtcNowMs() + inMs;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.color = {250, 175, 0, 255};
    return n;
  }

  engine::Harness h;
  FakeLocalNotifications notifications{h.GetEngine()};
};

TEST_F(FakeLocalNotificationsTest, ANotificationIsScheduledUntilItsTimeThenDelivered) {
  EXPECT_EQ(notifications.Status(40), NotificationStatus::Unknown);
  notifications.Send(Reminder(3 * kDayMs), 40, "channel_id");
  EXPECT_EQ(notifications.Status(40), NotificationStatus::Scheduled);
  const SentNotification* sent = notifications.Find(40);
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->notification.largeIcon, "icon_1");
  EXPECT_EQ(sent->notification.color, (Rgba32{250, 175, 0, 255}));
  // Moves the clock on by the same three days, which reaches the fire time; the comparison
  // includes that moment.
  h.SetUtcNow(h->GetClock().UtcNowMs() + 3 * kDayMs);
  EXPECT_EQ(notifications.Status(40), NotificationStatus::Delivered);
}

TEST_F(FakeLocalNotificationsTest, ReplaceMovesANotificationAndCancelRemovesIt) {
  notifications.Send(Reminder(kDayMs, "first"), 40, "channel_id");
  notifications.Replace(Reminder(3 * kDayMs, "moved"), 40, "channel_id");
  // Both calls used id 40, so the second took the place of the first instead of adding to it.
  ASSERT_EQ(notifications.All().size(), 1u);
  EXPECT_EQ(notifications.Find(40)->notification.title, "moved");
  notifications.Cancel(40);
  // Id 60 was never sent. Cancelling it changes nothing but is still journalled, hence the count
  // of 2 below.
  notifications.Cancel(60);
  EXPECT_EQ(notifications.Status(40), NotificationStatus::Unknown);
  EXPECT_TRUE(notifications.All().empty());
  EXPECT_EQ(h.GetJournal().Count("notifications", "Cancel"), 2u);
}

TEST_F(FakeLocalNotificationsTest, StatusCanBeForcedOrTheServiceMadeUnavailable) {
  notifications.Send(Reminder(kDayMs), 10, "channel_id");
  notifications.ForceStatus(10, NotificationStatus::Delivered);
  EXPECT_EQ(notifications.Status(10), NotificationStatus::Delivered);
  // Dropping the forced status brings back the computed one: the fire time is still a day away.
  notifications.ForceStatus(10, std::nullopt);
  EXPECT_EQ(notifications.Status(10), NotificationStatus::Scheduled);
  notifications.SetAvailable(false);
  EXPECT_EQ(notifications.Status(10), NotificationStatus::Unavailable);
  notifications.Send(Reminder(kDayMs), 11, "channel_id");
  notifications.SetAvailable(true);
  EXPECT_EQ(notifications.Find(11), nullptr) << "nothing is sent while unavailable";
}

TEST_F(FakeLocalNotificationsTest, AChannelMustBeRegisteredBeforeUse) {
  const NotificationChannel* channel = notifications.FindChannel("channel_id");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->importance, 3);
  EXPECT_EQ(channel->lockScreenVisibility, LockScreenVisibility::Private);
  notifications.Send(Reminder(kDayMs), 10, "other_channel");
  EXPECT_EQ(notifications.Find(10), nullptr);
  EXPECT_EQ(h.GetJournal().CountAtLeast(engine::Level::Error), 1u);
  // A default channel has an empty id, which is refused and adds the second error.
  notifications.RegisterChannel({});
  EXPECT_EQ(h.GetJournal().CountAtLeast(engine::Level::Error), 2u);
  auto sends = h.GetJournal().Find("notifications", "Send");
  // The refused attempt is the only Send in the journal, and its entry still names the channel
  // asked for.
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].Field("channel"), "other_channel");
}

}  // namespace
}  // namespace platform
