// The notification manager: the daily return reminders by the UTC day of
// each log-in, scheduling and cancelling by id, and the floating texts'
// label pool and animation.
#include "menus/notifications/ui_notification_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_settings.h"
#include "core/time/tolk_date.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/backend_manager.h"
#include "net/session/platform_services.h"
#include "net/session/session_managers.h"
#include "platform/fake_services.h"

namespace menus {
namespace {

using platform::NotificationStatus;

constexpr std::int64_t kDayMs = 86'400'000;
// 2026-01-01 10:00 UTC, and that day's start.
constexpr std::int64_t kNow = 1767261600000;
constexpr std::int64_t kToday = 1767225600000;

// Runs the manager against fake platform services, recorded settings and a clock the tests set. By
// default reminders are allowed and the tutorial is done, so a test changes only the condition it
// is about.
class Notifications : public ::testing::Test {
 protected:
  Notifications() {
    h.SetUtcNow(kNow);
    net::ServicesOf(h.GetEngine()).Use(services);
    settings.values[SettingId::NOTIFICATIONS] = true;
    SlotsOf(h.GetEngine()).settings.Fill(settings);
    auto& backend = h->CreateObject("Backend").Add<net::BackendManager>();
    backend.m_Player = std::make_shared<Model::PlayerData>();
    backend.m_Player->m_Id = "player-0001";
    // SetupPushNotifications schedules nothing for a player whose tutorial is not completed, so
    // the default player carries this flag.
    backend.m_Player->m_AccountFlags = Model::Mask(Model::AccountFlag::TUTOS_COMPLETED);
    backend.m_PlayerDataLoaded = true;
    net::SessionManagersOf(h.GetEngine()).backend = backend;
    player = backend.m_Player.get();
    UINotificationServices handedIn;
    handedIn.m_Settings = &SlotsOf(h.GetEngine()).settings;
    manager = &h->CreateObject("Notifications").Add<UINotificationManager>(handedIn);
    // Two labels are enough to fill the pool and force a reuse. They start inactive, which makes
    // them free, but the manager accepts texts only after LogIn has run Setup and sized its
    // arrays.
    for (int i = 0; i < 2; ++i) {
      auto& label = h->CreateObject("Label" + std::to_string(i)).Add<engine::Label>();
      label.GetObject().SetActive(false);
      manager->m_Text.emplace_back(label);
    }
  }
  // One log-in's set-up at `utcMs`.
  void LogIn(std::int64_t utcMs) {
    h.SetUtcNow(utcMs);
    engine::StartTask(*manager, manager->Setup());
    // The first Setup waits for the next frame before it ends, so the harness is stepped past that
    // wait.
    h.Step(2);
  }
  std::vector<int> Scheduled() {
    std::vector<int> ids;
    for (const auto& sent : services.notifications.All()) ids.push_back(sent.id);
    return ids;
  }
  std::int64_t FireTime(int id) {
    return engine::testing::The(services.notifications.Find(id)).notification.fireTimeUtcMs;
  }
  // The fallback of -1 tells a key that was never written from a stored 0.
  int HasLogged() { return h->GetPrefs().GetInt("HasLogged_player-0001", -1); }
  engine::Label& Label(std::size_t i) { return engine::testing::The(manager->m_Text[i]); }

  // The harness and the cloud are declared before the services because members are initialised in
  // declaration order and the services are built from both.
  engine::Harness h;
  platform::FakeCloud cloud;
  platform::FakeServices services{h.GetEngine(), cloud};
  core_testing::RecordingSettings settings;
  Model::PlayerData* player = nullptr;
  UINotificationManager* manager = nullptr;
};

TEST_F(Notifications, TheFirstLogInOfAUtcDaySchedulesTheDailyReminders) {
  LogIn(kNow);  // no "lastLogin" yet: a first log-in of the day
  EXPECT_EQ(Scheduled(), (std::vector<int>{10, 11, 12, 13, 30}));
  // Day 0 gives kToday + 86'400'000 - 1000, which is 23:59:59 on 1 January; each later id adds one
  // day.
  for (int day = 0; day < 4; ++day) EXPECT_EQ(FireTime(10 + day), kToday + day * kDayMs + kDayMs - 1000) << day;
  // Three whole days after the start of 1 January is midnight at the start of 4 January.
  EXPECT_EQ(FireTime(30), kToday + 3 * kDayMs);
  // The flag is 0 on the day's first log-in, and SetupPushNotifications returns early only when it
  // is 1 or more.
  EXPECT_EQ(HasLogged(), 0);
  EXPECT_EQ(h->GetPrefs().GetString("lastLogin", ""), std::to_string(kNow));
  const platform::NotificationChannel& channel = engine::testing::The(services.notifications.FindChannel("channel_id"));
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_TRUE(channel.enableLights);
  const platform::LocalNotification& reminder = engine::testing::The(services.notifications.Find(30)).notification;
  EXPECT_EQ(reminder.smallIcon, "icon_0");
  EXPECT_EQ(reminder.largeIcon, "icon_1");

  // Later the same day: nothing new, and the shop learns it.
  for (const auto& sent : services.notifications.All()) services.notifications.Cancel(sent.id);
  // An hour later it is 11:00 on the same UTC day. The reminders were cancelled just before, so an
  // empty list shows that this log-in scheduled none, not merely that it left the old ones alone.
  LogIn(kNow + 3'600'000);
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_EQ(HasLogged(), 1);
  // The next day's first log-in schedules them again, a day later.
  LogIn(kNow + kDayMs);
  EXPECT_EQ(HasLogged(), 0);
  // Two days after kToday less one second is 23:59:59 on 2 January, the end of the new log-in day.
  EXPECT_EQ(FireTime(10), kToday + 2 * kDayMs - 1000);
}

TEST_F(Notifications, NoDailyRemindersWithoutThemAllowedOrTheTutorialDone) {
  struct Case {
    const char* name;
    bool allowed;
    bool tutorialDone;
    const char* lastLogin;
    std::vector<int> scheduled;
  };
  const Case cases[] = {
      {"reminders off", false, true, nullptr, {}},
      {"the tutorial not done", true, false, nullptr, {}},
      {"a last log-in that is not a number counts as none", true, true, "yesterday", {10, 11, 12, 13, 30}},
  };
  // Each case sets everything it depends on, the stored log-in time included. LogIn leaves that
  // time at kNow, so without the reset the next case would be a second log-in of the same day and
  // schedule nothing for that reason alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& sent : services.notifications.All()) services.notifications.Cancel(sent.id);
    settings.values[SettingId::NOTIFICATIONS] = c.allowed;
    // With no flags the tutorial step is not the completed one, which stops the scheduling before
    // the settings are asked.
    player->m_AccountFlags = c.tutorialDone ? Model::Mask(Model::AccountFlag::TUTOS_COMPLETED) : 0;
    // "0" is what an absent key reads as.
    h->GetPrefs().SetString("lastLogin", c.lastLogin != nullptr ? c.lastLogin : "0");
    LogIn(kNow);
    // The unreadable time gives the full set: ParseMs returns nullopt for "yesterday", which
    // counts as no log-in on this day.
    EXPECT_EQ(Scheduled(), c.scheduled);
  }
}

TEST_F(Notifications, AReminderIsSentMovedOrLeftByItsStatus) {
  struct Case {
    std::optional<NotificationStatus> forced;
    bool sent;
  };
  // Without a forced status id 41 is unknown to the service and gets sent. The two forced ones
  // fall into the default branch of the switch, which neither sends nor replaces.
  const Case cases[] = {
      {std::nullopt, true}, {NotificationStatus::Delivered, false}, {NotificationStatus::Unavailable, false}};
  manager->InitializeDefaultNotificationChannel();
  for (const Case& c : cases) {
    services.notifications.ForceStatus(41, c.forced);
    manager->ScheduleSingleNotification("Title", "Text", TolkDate(kNow + kDayMs, false), 41);
    EXPECT_EQ(services.notifications.Find(41) != nullptr, c.sent);
    // The forced status is lifted and the id cancelled, so the next case starts from an id that is
    // not scheduled.
    services.notifications.ForceStatus(41, std::nullopt);
    services.notifications.Cancel(41);
  }
  // Scheduled again before it fires: moved to the new time.
  manager->ScheduleSingleNotification("Title", "Text", TolkDate(kNow + kDayMs, false), 40);
  // The id is now scheduled, so this call takes the replace branch: time and text change, and
  // there is still one reminder 40.
  manager->ScheduleSingleNotification("Title", "Later", TolkDate(kNow + 3 * kDayMs, false), 40);
  EXPECT_EQ(FireTime(40), kNow + 3 * kDayMs);
  EXPECT_EQ(engine::testing::The(services.notifications.Find(40)).notification.text, "Later");
  // Cancelling what is not scheduled changes nothing.
  manager->CancelNotificationById(60);
  // Id 60 was never scheduled, so its cancel is skipped and reminder 40 stays.
  EXPECT_EQ(Scheduled(), std::vector<int>{40});
  manager->CancelNotificationById(40);
  EXPECT_TRUE(Scheduled().empty());

  TolkDate date(kToday, false);
  // Four reminders mean three steps of one day, so a date that starts at kToday ends three days
  // later.
  manager->ScheduleMultipleNotification("Title", "Text", date, 70, 4);
  EXPECT_EQ(TolkDate::ToEpochMs(date.m_Date), kToday + 3 * kDayMs) << "the caller's date is the last one's";
}

TEST_F(Notifications, FloatingTextsReuseTheLabelClosestToDisappearing) {
  // Setup has to run first: until it sizes the arrays, GetFreeLabelIndex returns -1 and no text
  // appears.
  LogIn(kNow);
  manager->ShowNotification("first", {100.0f, 100.0f, 0.0f}, 100.0f, 3.0f, false, true, true);
  EXPECT_FLOAT_EQ(Label(0).GetObject().GetTransform().Position().x, 100.0f) << "both shifts cancel out";
  manager->ShowNotification("second", {100.0f, 100.0f, 0.0f}, 100.0f, 1.0f, false, true, false);
  // The first text holds label 0, so the second goes to label 1, and its right shift takes x from
  // 100 to 350.
  EXPECT_FLOAT_EQ(Label(1).GetObject().GetTransform().Position().x, 350.0f);
  h.Step();
  EXPECT_GT(Label(0).GetObject().GetTransform().Position().y, 100.0f) << "rising";
  EXPECT_LT(Label(1).GetColor().a, 1.0f) << "fading";
  // Both labels are busy. After one step the first has a little under 3 seconds left and the
  // second a little under 1, so label 1 is taken over.
  manager->ShowNotification("third", {0.0f, 0.0f, 0.0f}, 100.0f, 3.0f, false, false, false);
  EXPECT_EQ(Label(1).Text(), "third") << "the second had the least time left";
  EXPECT_EQ(Label(0).Text(), "first");
  // A text of no duration is gone in the first pass.
  manager->ShowNotification("gone", {0.0f, 0.0f, 0.0f}, 100.0f, 0.0f, false, false, false);
  h.Step();
  EXPECT_FALSE(Label(1).GetObject().ActiveSelf() && Label(1).Text() == "gone");
  // Longer than the 3 seconds any text here lasts, which leaves time for the last label to hide
  // and for the final pass that finds none shown and clears m_IsAnimating.
  h.StepFor(3.5f);
  EXPECT_FALSE(Label(0).GetObject().ActiveSelf());
  EXPECT_FALSE(manager->m_IsAnimating);
}

}  // namespace
}  // namespace menus
