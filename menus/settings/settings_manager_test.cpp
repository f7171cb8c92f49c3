// The settings manager at launch and on each write: what is stored, what the
// engine is told, which popups show and which changes are announced.
#include "menus/settings/settings_manager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/text/text_table.h"
#include "engine/render/device_settings.h"
#include "menus/testing/settings_launch.h"
#include "platform/fake_services.h"
#include "shell/audio/audio_manager.h"
#include "shell/camera/camera_shake_manager.h"

namespace menus {
namespace {

using menus_testing::Desktop;
using menus_testing::Device;
using menus_testing::Phone;
using Strings = std::vector<std::string>;

// Keeps what is stored (`Prefs`) apart from what the engine was told (`DeviceState`), since a test
// often expects the two to differ. Journal checks take a `Count` first and pass it as `from`, so
// that lines of the launch or of an earlier write don't enter the comparison.
class SettingsManagerTest : public menus_testing::SettingsLaunch {
 protected:
  engine::DeviceSettings& DeviceState() { return harness_->Facility<engine::DeviceSettings>(); }
  bool Stored(const char* key) { return Prefs().HasKey(key); }
  // The popups shown since `from`, "show CONFIRMATION …".
  Strings Popups(std::size_t from) {
    Strings shown;
    // `rfind` with position 0 matches at the start of the line alone, so the lines that report a
    // popup closing are left out.
    for (const std::string& line : Lines("ui.popups", from)) {
      if (line.rfind("show ", 0) == 0) shown.push_back(line);
    }
    return shown;
  }
};

TEST_F(SettingsManagerTest, TheFirstLaunchStoresAndAnnouncesByDevice) {
  struct Case {
    const char* name;
    engine::DeviceProfile device;
    int storedQuality;  // stored before the launch; -1: nothing
    Strings stored;
    Strings absent;
    Strings changes;
  };
  // The order of `changes` is part of the check. On the weak phone the quality set-up turns the
  // effects off and lowers the frame rate first, so those changes come before QUALITY=0. On
  // desktop the resolution is stored but not announced, so it stands in `stored` and is missing
  // from `changes`.
  const Case cases[] = {
      {"weak phone",
       Phone(),
       -1,
       {"V_Sync", "Quality", "Language", "FPS_Max", "ShowItemVFX", "ShowStatusVFX"},
       {"Resolution"},
       {"V_SYNC=false", "SHOW_ITEM_VFX=false", "SHOW_STATUS_VFX=false", "FPS_MAX=0", "QUALITY=0", "LANGUAGE=0"}},
      {"strong phone",
       Device(Phone(), 8192, 8, 2048),
       2,
       {"V_Sync", "Quality", "Language", "FPS_Max"},
       {"Resolution", "ShowItemVFX", "ShowStatusVFX"},
       {"V_SYNC=false", "FPS_MAX=0", "QUALITY=2", "LANGUAGE=0"}},
      {"desktop",
       Desktop(),
       -1,
       {"V_Sync", "Quality", "Language", "Resolution"},
       {"FPS_Max", "ShowItemVFX", "ShowStatusVFX"},
       {"V_SYNC=false", "QUALITY=0", "LANGUAGE=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // The preferences are emptied and seeded before the launch, because the set-up reads them
    // while it runs. Seeding them after `Launch` would test nothing of the first-launch path.
    Prefs().DeleteAll();
    if (c.storedQuality >= 0) Prefs().SetInt("Quality", c.storedQuality);
    // Taken before `Launch`, so that the announcements made by the set-up itself are counted.
    const std::size_t from = Count(SettingsManager::kChannel);
    Launch(c.device);
    for (const std::string& key : c.stored) EXPECT_TRUE(Stored(key.c_str())) << key;
    for (const std::string& key : c.absent) EXPECT_FALSE(Stored(key.c_str())) << key;
    EXPECT_EQ(Changes(from), c.changes);
  }
}

TEST_F(SettingsManagerTest, ReadingGivesDefaultsAndStoresNothing) {
  SettingsManager& settings = Launch();
  // The launch has already stored some settings, so the keys are removed after it. The reads below
  // then have to come from the defaults.
  Prefs().DeleteAll();
  EXPECT_EQ(settings.GetSettings(SettingId::MUSIC), std::optional<SettingValue>(50.0f));
  EXPECT_EQ(settings.GetSettings(SettingId::FPS_MAX), std::optional<SettingValue>(std::int32_t{1}));
  EXPECT_EQ(settings.GetSettings(SettingId::NOTIFICATIONS), std::optional<SettingValue>(true));
  EXPECT_FALSE(Stored("Music"));
  EXPECT_FALSE(Stored("FPS_Max"));
  // Switches are kept as integers and read as on when above zero, not when merely different from
  // zero: 2 gives true and -1 gives false.
  Prefs().SetInt("Emotes", 2);
  EXPECT_EQ(settings.GetSettings(SettingId::EMOTES), std::optional<SettingValue>(true));
  Prefs().SetInt("Emotes", -1);
  EXPECT_EQ(settings.GetSettings(SettingId::EMOTES), std::optional<SettingValue>(false));
}

TEST_F(SettingsManagerTest, TheStepAndThePlacesHoldTheManager) {
  SettingsManager& settings = Launch();
  // The root's field and the engine's seat must hold the same object, or readers going through one
  // would miss the manager reached through the other.
  EXPECT_EQ(root_->m_SettingsManager.Get(), &settings);
  EXPECT_EQ(SlotsOf(harness_.GetEngine()).settings.Get(), &settings);
  EXPECT_TRUE(settings.m_IsLoaded);
  const Strings steps = StepLines();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "step=2 12_SettingsManager done"), steps.end());
}

TEST_F(SettingsManagerTest, QualityIsCappedByTheDeviceTier) {
  struct Case {
    const char* name;
    engine::DeviceProfile device;
    int stored;
    Strings changes;  // after the write of 2
  };
  // What is stored is the lower of the requested level and the device's tier: a request of 2 on
  // tier 1 stores 1. The announcement still carries the requested 2. Below tier 2 the phones also
  // get their effects and frame rate lowered, announced before the quality itself.
  const Case cases[] = {
      {"tier-0 phone",
       Device(Phone(), 2000, 4, 1024),
       0,
       {"SHOW_ITEM_VFX=false", "SHOW_STATUS_VFX=false", "FPS_MAX=0", "QUALITY=2"}},
      {"tier-1 phone",
       Device(Phone(), 6144, 8, 1536),
       1,
       {"SHOW_ITEM_VFX=false", "SHOW_STATUS_VFX=false", "FPS_MAX=0", "QUALITY=2"}},
      {"tier-2 desktop", Desktop(), 2, {"QUALITY=2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SettingsManager& settings = Launch(c.device);
    // Clears what the launch stored, so that the effect and frame-rate keys found below can be put
    // down to this one quality write.
    Prefs().DeleteAll();
    const std::size_t from = Count(SettingsManager::kChannel);
    settings.SetSettings(SettingId::QUALITY, std::int32_t{2}, nullptr, true);
    EXPECT_EQ(Prefs().GetInt("Quality", -1), c.stored);
    EXPECT_EQ(DeviceState().QualityLevel(), c.stored);
    EXPECT_EQ(Changes(from), c.changes);
    const bool phone = c.device.platform == "Android";
    EXPECT_EQ(Stored("ShowItemVFX"), phone);
    EXPECT_EQ(Stored("FPS_Max"), phone);
  }
}

TEST_F(SettingsManagerTest, FrameRateAndVSync) {
  SettingsManager& settings = Launch(Desktop());
  // The setting is an index into the frame-rate table, not a rate. Index 2 is 90, index 7 is the
  // unlimited entry and gives -1, and index 8 lies past the end and falls back to 120.
  const std::pair<int, int> rates[] = {{7, -1}, {8, 120}, {2, 90}};
  for (const auto& [index, fps] : rates) {
    settings.SetSettings(SettingId::FPS_MAX, std::int32_t{index}, nullptr, false);
    EXPECT_EQ(DeviceState().TargetFrameRate(), fps) << index;
  }
  settings.SetSettings(SettingId::V_SYNC, true, nullptr, false);
  EXPECT_EQ(DeviceState().VSyncCount(), 1);
  // The loop above ended on 90, so index 0 is written in between. The 90 expected at the end then
  // comes from index 2, written while V-sync is on, and shows that such a choice takes effect once
  // V-sync is off.
  settings.SetSettings(SettingId::FPS_MAX, std::int32_t{0}, nullptr, false);
  settings.SetSettings(SettingId::FPS_MAX, std::int32_t{2}, nullptr, false);
  settings.SetSettings(SettingId::V_SYNC, false, nullptr, false);
  EXPECT_EQ(DeviceState().VSyncCount(), 0);
  EXPECT_EQ(DeviceState().TargetFrameRate(), 90);
}

TEST_F(SettingsManagerTest, ResolutionOnAPhoneStoresNothingYetAsks) {
  SettingsManager& settings = Launch();
  const std::size_t popups = Count("ui.popups");
  const std::size_t from = Count(SettingsManager::kChannel);
  // The silent flag is set, yet the keep-changes question appears and the change is announced,
  // although a phone stores no resolution.
  settings.SetSettings(SettingId::RESOLUTION, std::int32_t{3}, nullptr, true);
  EXPECT_FALSE(Stored("Resolution"));
  EXPECT_EQ(Changes(from), Strings{"RESOLUTION=3"});
  const Strings shown = Popups(popups);
  // Has to stop the test on a mismatch, because the next line reads the first element.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Revert"), std::string::npos) << shown[0];
}

TEST_F(SettingsManagerTest, ResolutionOnDesktopAppliesAndAnOutOfRangeIndexGivesFullHd) {
  SettingsManager& settings = Launch(Desktop());
  // Full screen is turned on first, to show that a later change of resolution keeps it.
  settings.SetSettings(SettingId::FULLSCREEN, true, nullptr, false);
  settings.SetSettings(SettingId::RESOLUTION, std::int32_t{3}, nullptr, false);
  EXPECT_EQ(Prefs().GetInt("Resolution", -1), 3);
  EXPECT_EQ(harness_->GetScreen().width, 2560);
  EXPECT_TRUE(DeviceState().FullScreen());
  // The stored index and the applied size part here: 9 is kept in the preferences as given, while
  // the screen falls back to 1920 x 1080.
  settings.SetSettings(SettingId::RESOLUTION, std::int32_t{9}, nullptr, false);
  EXPECT_EQ(Prefs().GetInt("Resolution", -1), 9);
  EXPECT_EQ(harness_->GetScreen().width, 1920);
  EXPECT_EQ(harness_->GetScreen().height, 1080);
}

TEST_F(SettingsManagerTest, LanguageFromAWidgetAsksForARestartAtLaunchItDoesNot) {
  SettingsManager& settings = Launch();
  core::TextTable& table = engine::testing::The(core::CurrentTextTable(), "the text table");
  // Counts from the very start of the journal, so it covers the language applied during the
  // launch, which must ask nothing.
  EXPECT_TRUE(Popups(0).empty());
  const std::size_t popups = Count("ui.popups");
  settings.SetSettings(SettingId::LANGUAGE, std::int32_t{1}, nullptr, false);
  EXPECT_EQ(table.Table().CurrentLanguage(), "Spanish");
  EXPECT_EQ(SettingsManager::GetCurrentLanguage(), "es");
  EXPECT_EQ(Popups(popups).size(), 1u);
  const std::size_t later = Count("ui.popups");
  // Id 7 names no language, so the table stays on Spanish, but the preference takes the 7 all the
  // same.
  settings.SetSettings(SettingId::LANGUAGE, std::int32_t{7}, nullptr, true);
  EXPECT_EQ(table.Table().CurrentLanguage(), "Spanish");
  EXPECT_EQ(Prefs().GetInt("Language", -1), 7);
  EXPECT_TRUE(Popups(later).empty());
  // Loads a language outside the four known ones. Its own code "tlh" must not come back; the
  // answer falls back to "en".
  ASSERT_TRUE(table.Table().LoadJson(R"({"languages": [{"name": "Klingon", "code": "tlh"}], "terms": {}})", "test"));
  ASSERT_TRUE(table.Table().SetCurrentLanguage("Klingon"));
  EXPECT_EQ(SettingsManager::GetCurrentLanguage(), "en");
}

TEST_F(SettingsManagerTest, ACatalanSystemReadsSpanish) {
  engine::DeviceProfile device = Phone();
  device.languages = {"Catalan"};
  SettingsManager& settings = Launch(device);
  // With the stored language gone, the read has to work the default out from the system language
  // again. Catalan leads to id 1, which is Spanish; the table already has it from the launch.
  Prefs().DeleteAll();
  EXPECT_EQ(settings.GetSettings(SettingId::LANGUAGE), std::optional<SettingValue>(std::int32_t{1}));
  EXPECT_EQ(engine::testing::The(core::CurrentTextTable()).Table().CurrentLanguage(), "Spanish");
}

TEST_F(SettingsManagerTest, AnInvalidIdIsLoggedSavedAndStillAnnounced) {
  SettingsManager& settings = Launch();
  for (SettingId id : {SettingId::NONE, SettingId::COUNT}) {
    const std::size_t errors = Count("game");
    const std::size_t from = Count(SettingsManager::kChannel);
    // Set without a save: only the write's own save puts it on disk.
    Prefs().SetInt("Probe", static_cast<int>(id) + 100);
    settings.SetSettings(id, std::int32_t{1}, nullptr, false);
    const Strings logged = Lines("game", errors);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Trying to save an invalid setting"), logged.end());
    EXPECT_EQ(Changes(from), Strings{SettingIdName(id) + "=1"});
    EXPECT_EQ(Lines(SettingsManager::kChannel, from).size(), 1u);  // no write
    // The file is read instead of `Prefs()`, because the preferences in memory would show the
    // probe whether or not it had been saved.
    std::ifstream file(Prefs().FilePath());
    std::stringstream read;
    read << file.rdbuf();
    const std::string saved = read.str();
    // The probe is the id plus 100, so each round looks for a number of its own and the save of
    // the first round can't satisfy the second.
    EXPECT_NE(saved.find(std::to_string(static_cast<int>(id) + 100)), std::string::npos) << saved;
  }
}

TEST_F(SettingsManagerTest, AValueOfAnotherKindIsNeitherStoredNorAnnounced) {
  SettingsManager& settings = Launch();
  const std::size_t from = Count(SettingsManager::kChannel);
  // The value's kind must be the setting's own, without conversion: MUSIC takes a float and gets a
  // bool, QUALITY takes an integer and gets a float. Both writes are dropped before the journal
  // sees a line.
  settings.SetSettings(SettingId::MUSIC, true, nullptr, false);
  settings.SetSettings(SettingId::QUALITY, 1.0f, nullptr, false);
  EXPECT_TRUE(Lines(SettingsManager::kChannel, from).empty());
}

TEST_F(SettingsManagerTest, TheReadersOfTheRootSeeTheStoredValues) {
  SettingsManager& settings = Launch();
  // Tells whether the mixer was given the music volume at -120 decibels since `from`, which is
  // what a volume of 0 turns into.
  const auto silenced = [this](std::size_t from) {
    for (const std::string& line : Lines("audio", from)) {
      if (line.find("parameter=MUSIC_VOLUME") != std::string::npos &&
          line.find("decibels=-120.000000") != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  std::size_t from = Count("audio");
  settings.SetSettings(SettingId::MUSIC, 0.0f, nullptr, false);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("Music", -1.0f), 0.0f);
  EXPECT_TRUE(silenced(from));
  // Counted anew, so that the line from the write above can't stand in for the one `Refresh` must
  // produce from the stored value.
  from = Count("audio");
  engine::testing::The(root_->m_AudioManager.Get()).Refresh();
  EXPECT_TRUE(silenced(from));

  shell::CameraShakeManager& shake = engine::testing::The(harness_->FindFirst<shell::CameraShakeManager>());
  settings.SetSettings(SettingId::CAMERA_SHAKE, false, nullptr, false);
  shake.CameraShake(1.0f, 2.0f);
  harness_.Step();
  EXPECT_FALSE(shake.m_IsShaking);
  // The same shake is asked for again with the setting on. Without this half, the check above
  // would also pass if the camera never shook at all.
  settings.SetSettings(SettingId::CAMERA_SHAKE, true, nullptr, false);
  shake.CameraShake(1.0f, 2.0f);
  harness_.Step();
  EXPECT_TRUE(shake.m_IsShaking);
}

TEST_F(SettingsManagerTest, ADeniedPermissionLeavesNotificationsOffAfterAnnouncingOn) {
  SettingsManager& settings = Launch();
  // A pending state makes the manager ask the system, and the scripted denial arrives some frames
  // later. Until then the setting is stored as on, which the check before the steps pins down.
  services_->permission.SetSystemState(platform::PermissionStatus::Pending);
  services_->permission.ScriptAnswer(platform::PermissionStatus::Denied, 2);
  const std::size_t from = Count(SettingsManager::kChannel);
  settings.SetSettings(SettingId::NOTIFICATIONS, true, nullptr, false);
  EXPECT_EQ(Changes(from), Strings{"NOTIFICATIONS=true"});
  EXPECT_EQ(Prefs().GetInt("Notifications", -1), 1);
  harness_.Step(4);
  EXPECT_EQ(Prefs().GetInt("Notifications", -1), 0);
  // The fall back to 0 is stored without a second announcement, so the list still holds the one
  // change.
  EXPECT_EQ(Changes(from), Strings{"NOTIFICATIONS=true"});
}

}  // namespace
}  // namespace menus
