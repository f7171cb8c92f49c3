// The settings' keys, defaults and stores as every settings manager reads
// them.
#include "core/settings/settings_table.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/render/device_settings.h"

namespace core {
namespace {

// Reads through an engine whose preferences hold none of these keys, then asks for each key
// afterwards, so a read that wrote its default back would fail.
TEST(SettingsTable, AFreshInstallReadsTheDefaultsAndStoresNothing) {
  engine::Harness harness;
  struct Case {
    SettingId id;
    // Comparing variants also compares the alternative held, so an integer 0 would not equal
    // false; the cases therefore check the kind as well as the value.
    SettingValue value;
  };
  const Case cases[] = {{SettingId::MASTER_VOLUME, 50.0f},
                        {SettingId::MUSIC, 50.0f},
                        {SettingId::EFFECTS, 75.0f},
                        {SettingId::VOICES, 75.0f},
                        {SettingId::NOTIFICATIONS, true},
                        {SettingId::CAMERA_SHAKE, true},
                        {SettingId::SHOW_CINEMATICS, true},
                        {SettingId::FULLSCREEN, false},
                        {SettingId::V_SYNC, false},
                        {SettingId::SMALL_COMBAT_LOG, false},
                        {SettingId::QUICK_COMBAT, false},
                        {SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST, false},
                        {SettingId::LANGUAGE, std::int32_t{0}},
                        {SettingId::FPS_MAX, std::int32_t{1}},
                        // The default device has 4 GB: low-spec, so quality 0; its
                        // 1920 x 1080 display gives 1366 x 768.
                        {SettingId::QUALITY, std::int32_t{0}},
                        {SettingId::RESOLUTION, std::int32_t{1}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSetting(harness.GetEngine(), c.id), std::optional<SettingValue>(c.value)) << SettingIdName(c.id);
    EXPECT_FALSE(harness->GetPrefs().HasKey(SettingKey(c.id))) << SettingIdName(c.id);
  }
  // NONE and COUNT are named in the enum and 40 is not, but none of them has a row in the table,
  // so all three must read as absent.
  for (SettingId none : {SettingId::NONE, SettingId::COUNT, static_cast<SettingId>(40)}) {
    EXPECT_EQ(ReadSetting(harness.GetEngine(), none), std::nullopt);
    EXPECT_TRUE(SettingKey(none).empty());
  }
}

TEST(SettingsTable, ComputedDefaultsFollowTheDevice) {
  engine::Harness harness;
  engine::DeviceProfile device;
  // 8192 MB is above the low-spec limit, so QUALITY follows the engine's level, set to 2 below,
  // instead of being forced to 0.
  device.memoryMb = 8192;
  device.languages = {"Catalan"};
  // Of the offered list, 1920x1080 at index 2 is the last entry below 2560 x 1440, hence the
  // expected RESOLUTION of 2.
  device.nativeWidth = 2560;
  device.nativeHeight = 1440;
  harness.SetDevice(device);
  harness->Facility<engine::DeviceSettings>().SetQualityLevel(2);
  EXPECT_EQ(ReadSetting(harness.GetEngine(), SettingId::LANGUAGE), std::optional<SettingValue>(std::int32_t{1}));
  EXPECT_EQ(ReadSetting(harness.GetEngine(), SettingId::QUALITY), std::optional<SettingValue>(std::int32_t{2}));
  EXPECT_EQ(ReadSetting(harness.GetEngine(), SettingId::RESOLUTION), std::optional<SettingValue>(std::int32_t{2}));
}

TEST(SettingsTable, ABooleanReadsTrueOnlyAboveZero) {
  engine::Harness harness;
  // StoreSetting writes only 1 or 0 for a boolean; 2 and -1 pin down how other integers found
  // under the key are read. The first element spells out std::pair so that the type of the list
  // can be deduced.
  for (const auto& [stored, reads] : {std::pair{2, true}, {1, true}, {0, false}, {-1, false}}) {
    harness->GetPrefs().SetInt("Camera_Shake", stored);
    EXPECT_EQ(ReadSetting(harness.GetEngine(), SettingId::CAMERA_SHAKE), std::optional<SettingValue>(reads)) << stored;
  }
}

TEST(SettingsTable, StoresOnlyAValueOfTheSettingsKind) {
  engine::Harness harness;
  engine::Prefs& prefs = harness->GetPrefs();
  EXPECT_TRUE(StoreSetting(prefs, SettingId::CAMERA_SHAKE, false));
  // The fallback of 1 is the opposite of the expected 0, so this passes only if false was really
  // stored.
  EXPECT_EQ(prefs.GetInt("Camera_Shake", 1), 0);
  EXPECT_TRUE(StoreSetting(prefs, SettingId::MUSIC, 12.5f));
  EXPECT_FLOAT_EQ(prefs.GetFloat("Music"), 12.5f);
  EXPECT_FALSE(StoreSetting(prefs, SettingId::VOICES, std::int32_t{3}));
  // Refused although booleans and integers share a store: the kinds are compared, not the place
  // where the value would go.
  EXPECT_FALSE(StoreSetting(prefs, SettingId::QUALITY, true));
  EXPECT_FALSE(StoreSetting(prefs, SettingId::NONE, std::int32_t{1}));
  // A false result must also leave the preferences untouched, so the refused settings still read
  // their defaults.
  EXPECT_FALSE(prefs.HasKey("Voices"));
  EXPECT_FALSE(prefs.HasKey("Quality"));
}

}  // namespace
}  // namespace core
