/*
 * Checks that sound ids have distinct names, that numbers outside the enum give an empty name, and
 * that selected enum values keep their numbers.
 */
#include "core/audio/sound_id.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

TEST(SoundIdTest, EveryMemberHasItsNameAndTheGapsHaveNone) {
  std::set<std::string_view> names;
  for (int value = 0; value <= 130; ++value) {
    const std::string_view name = SoundIdName(static_cast<SoundId>(value));
    if (!name.empty()) names.insert(name);
  }
  // The set drops repeats, so two ids sharing a name would leave the count short.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kSoundIdCount));
  for (int gap : {17, 18, 19, 131, -1}) EXPECT_EQ(SoundIdName(static_cast<SoundId>(gap)), "") << gap;
  EXPECT_EQ(SoundIdName(SoundId::BUTTON_3), "BUTTON_3");
  EXPECT_EQ(static_cast<int>(SoundId::BUTTON_3), 5);
  EXPECT_EQ(SoundIdName(SoundId::CLAIM_PREMIUM_ITEM), "CLAIM_PREMIUM_ITEM");
  EXPECT_EQ(static_cast<int>(VoiceLineType::CANNOT_DO_THAT), 9);
  EXPECT_EQ(static_cast<int>(VoiceLineType::BOSS_SPAWN_VULCANUS), 6);
}

}  // namespace
