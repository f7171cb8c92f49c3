/*
 * Checks how settings store values, announce them to listeners and describe their ids. The
 * fixture's listeners append lines to one shared log, so a test reads both the order and the
 * content of the announcements from it. The later tests cover what happens to a value of the wrong
 * kind, an id outside the table and a number without a name.
 */
#include "core/settings/settings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/recording_settings.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void Listen(const void* owner, const std::string& name) {
    // The name is captured by value because the callback outlives this call's argument.
    settings_.AddListener(owner, [this, name](SettingId id, const SettingValue& value) {
      heard_.push_back(name + " " + SettingIdName(id) + " " + SettingValueText(value));
    });
  }

  core_testing::RecordingSettings settings_;
  std::vector<std::string> heard_;
};

TEST_F(SettingsTest, ChangeIsAnnouncedToEveryListenerInOrderAfterItIsStored) {
  int first = 0;
  int second = 0;
  Listen(&first, "first");
  Listen(&second, "second");
  // This check runs inside the announcement, so it fails if listeners are called before the value
  // is stored. It shares an owner with "second", so one owner may hold several listeners.
  settings_.AddListener(
      &second, [this](SettingId id, const SettingValue& value) { EXPECT_EQ(settings_.GetSettings(id), value); });

  settings_.SetSettings(SettingId::QUALITY, std::int32_t{2}, nullptr, true);
  EXPECT_EQ(heard_, (std::vector<std::string>{"first QUALITY 2", "second QUALITY 2"}));

  settings_.RemoveListener(&first);
  settings_.SetSettings(SettingId::MUSIC, 37.5f, nullptr, false);
  EXPECT_EQ(heard_.back(), "second MUSIC 37.5");
  // Two lines from the first change plus one from the second: the removed owner added nothing.
  EXPECT_EQ(heard_.size(), 3u);
}

TEST_F(SettingsTest, WrongKindIsNeitherStoredNorAnnounced) {
  int owner = 0;
  Listen(&owner, "l");
  settings_.SetSettings(SettingId::EMOTES, std::int32_t{1}, nullptr, false);
  EXPECT_TRUE(heard_.empty());
  EXPECT_EQ(settings_.GetSettings(SettingId::EMOTES), std::nullopt);
}

TEST_F(SettingsTest, InvalidIdIsStoredNowhereButStillAnnounced) {
  int owner = 0;
  Listen(&owner, "l");
  // COUNT still has a printable name, so the log reads "l COUNT true" although nothing can be read
  // back.
  settings_.SetSettings(SettingId::COUNT, true, nullptr, true);
  EXPECT_EQ(heard_, (std::vector<std::string>{"l COUNT true"}));
  EXPECT_EQ(settings_.GetSettings(SettingId::COUNT), std::nullopt);
}

TEST(SettingIdTest, NumbersAndKindsFollowTheStoredTable) {
  EXPECT_EQ(static_cast<int>(SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST), 25);
  EXPECT_EQ(static_cast<int>(SettingId::QUICK_COMBAT), 24);
  EXPECT_EQ(SettingIdName(SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST), "FTEXTS_SHOW_COMBAT_EFFECTS_LOST");
  EXPECT_EQ(SettingIdName(SettingId::EMOTES), "EMOTES");
  // An id without a name prints as its decimal number.
  EXPECT_EQ(SettingIdName(SettingId{40}), "40");
  EXPECT_EQ(KindOf(SettingId::MASTER_VOLUME), SettingKind::Float);
  EXPECT_EQ(KindOf(SettingId::FPS_MAX), SettingKind::Int);
  EXPECT_EQ(KindOf(SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST), SettingKind::Bool);
  EXPECT_EQ(KindOf(SettingId::NONE), SettingKind::None);
  EXPECT_EQ(KindOf(SettingId{-3}), SettingKind::None);
}

}  // namespace
