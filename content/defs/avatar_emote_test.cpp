// Avatars' registration dates and emotes' own loads: the date is the day's
// midnight UTC whatever the device's offset, and an emote's three loads
// always count back down, also when it is released mid-load.
#include <gtest/gtest.h>

#include "content/defs/avatar_def.h"
#include "content/defs/emote_def.h"
#include "content/locator/content_locator.h"
#include "content/testing/catalogue_fixture.h"

namespace {

class CollectionTest : public content_testing::CatalogueFixture {
 protected:
  // Builds an avatar directly, without the catalogue, so that a test can give it any date text.
  AvatarDef Avatar(std::string date) {
    AvatarDef avatar;
    avatar.m_Id = "avatar_0009";
    avatar.m_RequiresUnlock = true;
    avatar.m_strRequiresRegistrationDate = std::move(date);
    return avatar;
  }
};

TEST_F(CollectionTest, TheRegistrationDateIsThatDaysMidnightUtc) {
  h.SetLocalOffset(-5 * 3600);  // the device's offset changes nothing
  const auto founder = Load<AvatarDef>("Founder Crest");
  ASSERT_NE(founder, nullptr);
  // 1 February 2023, 00:00 UTC. With the device's offset of minus five hours applied, the value
  // would differ by 18000000.
  EXPECT_EQ(founder->m_RequiresRegistrationDate(), 1675209600000);
  const Raid::Avatar sim = founder->ToSimData();
  EXPECT_EQ(sim.m_Id, std::optional<std::string>("avatar_0003"));
  EXPECT_EQ(sim.m_RequiredRegistrationDate, 1675209600000);
  EXPECT_TRUE(sim.m_Blocked);
}

TEST_F(CollectionTest, AnAvatarWithoutADateHasNoLimit) {
  const AvatarDef free = Avatar("");
  EXPECT_EQ(free.m_RequiresRegistrationDate(), 0);
  EXPECT_EQ(free.ToSimData().m_RequiredRegistrationDate, 0);
  EXPECT_FALSE(free.IsClaimableFor(0 + 1));
  // An empty text returns before parsing, so it must not leave an error line.
  EXPECT_EQ(h.GetJournal().Count("game"), 0u);
}

TEST_F(CollectionTest, AnUnreadableDateIsZeroWithOneErrorLine) {
  // Each text breaks another rule: too short, no slashes where they belong, a day February lacks,
  // a thirteenth month, letters for digits, and a trailing space that makes eleven characters.
  for (const char* text : {"1/2/2023", "2023-02-01", "31/02/2023", "01/13/2023", "aa/bb/cccc", "01/02/2023 "}) {
    // Cleared for each text, since otherwise the lines would add up and the count of one would
    // fail from the second text on.
    h.GetJournal().Clear();
    EXPECT_EQ(Avatar(text).m_RequiresRegistrationDate(), 0) << text;
    EXPECT_EQ(h.GetJournal().Count("game", "avatar_0009 has a registration date that is not dd/MM/yyyy"), 1u) << text;
  }
}

TEST_F(CollectionTest, AnAccountUpToTheLimitsMidnightMayClaim) {
  const AvatarDef avatar = Avatar("31/12/2022");
  const int64_t midnight = 1672444800000;  // 31 December 2022, 00:00 UTC
  EXPECT_EQ(avatar.m_RequiresRegistrationDate(), midnight);
  EXPECT_TRUE(avatar.IsClaimableFor(0));
  EXPECT_TRUE(avatar.IsClaimableFor(midnight));
  // The limit is the start of the day, not its end: an account made one millisecond into 31
  // December is already too new.
  EXPECT_FALSE(avatar.IsClaimableFor(midnight + 1));
}

TEST_F(CollectionTest, AnEmoteReadsItsFieldsAndBecomesASimulatorRecord) {
  const EmoteDef fresh;
  // The defaults are checked on a fresh emote, so that the SHOP and HARD expected below can only
  // come from the record.
  EXPECT_EQ(fresh.m_ValidCurrency, Raid::CurrencyType::SOFT);
  EXPECT_EQ(fresh.m_Source, Raid::EmoteSource::UNDEFINED);
  const auto wave = Load<EmoteDef>("Wave");
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->m_TitleTID, "EMOTES/TID_WAVE");
  EXPECT_EQ(wave->m_AnimationHandler.m_AssetRef, "anim_wave");
  const Raid::Emote sim = wave->ToSimData();
  EXPECT_EQ(sim.m_Id, std::optional<std::string>("emote_0002"));
  EXPECT_EQ(sim.m_Rarity, Raid::RarityType::COMMON);
  EXPECT_TRUE(sim.m_Initial) << "a default emote";
  EXPECT_EQ(sim.m_Source, Raid::EmoteSource::SHOP);
  EXPECT_EQ(sim.m_ValidCurreny, Raid::CurrencyType::HARD);
  // Only the id differs from the loaded emote, which shows that m_Initial follows from the id and
  // is not a field of the record.
  EmoteDef other = *wave;
  other.m_Id = "emote_0001";
  EXPECT_FALSE(other.ToSimData().m_Initial);
  EXPECT_EQ(other.GetPrice(), -1) << "no rarity loaded";
}

TEST_F(CollectionTest, AnEmotesThreeLoadsCountUntilTheyComplete) {
  const auto wave = Load<EmoteDef>("Wave");
  ASSERT_NE(wave, nullptr);
  wave->LoadEmoteAssets();
  // One each for the picture, the animation and the sound. They complete in a later step, not
  // inside the call.
  EXPECT_EQ(Counter(), 3);
  h.Step();
  EXPECT_EQ(Counter(), 0);
  ASSERT_NE(wave->m_Image, nullptr);
  EXPECT_TRUE(wave->m_SoundHandler.IsLoaded());
  wave->LoadEmoteAssets();  // all loaded: the handlers serve at once
  EXPECT_EQ(Counter(), 0);
  // One unload must undo both load calls above, leaving no asset held.
  wave->UnloadEmoteAssets();
  for (const char* address : {"icon_frost", "anim_wave", "clip_cheer"}) EXPECT_EQ(assets.Count(address), 0) << address;
}

TEST_F(CollectionTest, AnEmoteReleasedMidLoadStillCountsBackToZero) {
  const auto wave = Load<EmoteDef>("Wave");
  ASSERT_NE(wave, nullptr);
  // Three frames each, so that a single step leaves all the loads still running when the emote is
  // released.
  for (const char* address : {"icon_frost", "anim_wave", "clip_cheer"}) assets.Script(address, {.frames = 3});
  wave->LoadEmoteAssets();
  EXPECT_EQ(Counter(), 3);
  h.Step();
  wave->UnloadEmoteAssets();
  EXPECT_EQ(Counter(), 1) << "the handlers' loads count down at release; the picture's load runs on";
  // Enough steps for the picture's load to finish after the release.
  h.Step(3);
  EXPECT_EQ(Counter(), 0);
  EXPECT_NE(wave->m_Image, nullptr) << "a picture load is not cancelled by a release";
  // The picture arrived after the first unload, so a second one is needed to give it back.
  wave->UnloadEmoteAssets();
  for (const char* address : {"icon_frost", "anim_wave", "clip_cheer"}) EXPECT_EQ(assets.Count(address), 0) << address;
}

// The animation names an unknown asset and the other references are left at their defaults. The
// counter is read without a step, so a load that was counted and then failed later would show.
TEST_F(CollectionTest, AnEmoteWithoutValidReferencesCountsNothing) {
  EmoteDef emote;
  emote.m_Id = "emote_0010";
  emote.m_AnimationHandler.m_AssetRef = "missing_animation";
  emote.LoadEmoteAssets();
  EXPECT_EQ(Counter(), 0);
  // Unloading must also cope with an emote that loaded nothing.
  emote.UnloadEmoteAssets();
}

}  // namespace
