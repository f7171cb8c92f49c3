// The placeholders' own promises: the settings defaults and kinds, and the
// recorded notifications.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "engine/core/harness.h"
#include "shell/placeholders/settings_manager.h"
#include "shell/placeholders/ui_notification_manager.h"

namespace shell {
namespace {

TEST(SettingsPlaceholder, AnswersTheTableDefaultsAndStoresWhatIsSet) {
  engine::Harness harness;
  auto& settings = harness->CreateObject("settings").Add<SettingsManager>();
  EXPECT_EQ(SlotsOf(harness.GetEngine()).settings.Get(), &settings);
  struct Case {
    SettingId id;
    SettingValue value;
  };
  const Case cases[] = {{SettingId::MASTER_VOLUME, 50.0f},
                        {SettingId::MUSIC, 50.0f},
                        {SettingId::EFFECTS, 75.0f},
                        {SettingId::VOICES, 75.0f},
                        {SettingId::CAMERA_SHAKE, true},
                        {SettingId::SHOW_CINEMATICS, true},
                        {SettingId::FULLSCREEN, false},
                        {SettingId::QUICK_COMBAT, false},
                        {SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST, false},
                        {SettingId::LANGUAGE, std::int32_t{0}},
                        {SettingId::FPS_MAX, std::int32_t{1}},
                        // The device is a 1920 x 1080 screen with 4 GB: low-spec, quality 0, 1366 x 768.
                        {SettingId::QUALITY, std::int32_t{0}},
                        {SettingId::RESOLUTION, std::int32_t{1}}};
  for (const Case& c : cases)
    EXPECT_EQ(settings.GetSettings(c.id), std::optional<SettingValue>(c.value)) << SettingIdName(c.id);
  EXPECT_EQ(settings.GetSettings(SettingId::NONE), std::nullopt);
  EXPECT_EQ(settings.GetSettings(SettingId::COUNT), std::nullopt);
  settings.SetSettings(SettingId::CAMERA_SHAKE, false, nullptr, true);
  settings.SetSettings(SettingId::MUSIC, std::int32_t{3}, nullptr, true);  // the wrong kind: kept out
  EXPECT_EQ(settings.GetSettings(SettingId::CAMERA_SHAKE), std::optional<SettingValue>(false));
  EXPECT_EQ(harness->GetPrefs().GetInt("Camera_Shake", 1), 0);
  EXPECT_EQ(settings.GetSettings(SettingId::MUSIC), std::optional<SettingValue>(50.0f));
  EXPECT_FALSE(harness->GetPrefs().HasKey("Music"));
}

TEST(NotificationsPlaceholder, RecordsEachCall) {
  engine::Harness harness;
  auto& notifications = harness->CreateObject("notifications").Add<UINotificationManager>();
  notifications.ShowNotification("hello");
  notifications.ScheduleSingleNotification("title", "text", 1767225600000, 4);
  notifications.CancelNotification(4);
  const auto entries = harness.GetJournal().Find("notifications");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Field("text"), "hello");
  EXPECT_EQ(entries[1].Field("fireDate"), "1767225600000");
  EXPECT_EQ(entries[2].text, "cancel");
  EXPECT_EQ(entries[2].Field("id"), "4");
}

}  // namespace
}  // namespace shell
