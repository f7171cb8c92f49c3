// A hero's stats by level, its voice lines and versus picture loaded and
// given back around a fight, and how it is read from the catalogue.
#include "content/defs/hero_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/locator/content_locator.h"
#include "content/testing/hero_catalogue_fixture.h"
#include "engine/core/harness.h"

namespace {

using LineKind = HeroDef::VoiceLineType;

class HeroDefTest : public content_testing::HeroCatalogueFixture {
 protected:
  // Fetches the catalogue's shared hero, so tests that need one they can change or destroy build
  // their own.
  std::shared_ptr<const HeroDef> Hero(const std::string& address) { return Load<HeroDef>(address); }

  // Keeps the clips' order, so comparisons check the order as well as the content. Each clip is
  // dereferenced, so the list must hold no null.
  std::vector<std::string> Names(const std::vector<engine::AudioClipRef>& clips) {
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip->name);
    return names;
  }
};

TEST_F(HeroDefTest, EveryFieldIsReadFromItsEntry) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Name, "Ember Knight");
  EXPECT_EQ(hero->m_Id, "hero_0001");
  EXPECT_EQ(hero->m_Rarity, Raid::RarityType::RARE);
  EXPECT_EQ(hero->m_DefaultVariant.m_Id, "hero_0001_variant_01");
  EXPECT_EQ(hero->m_UnlockELO, 250);
  // The entry gives no m_MaxLevel, so the member's initialiser shows through.
  EXPECT_EQ(hero->m_MaxLevel, 10) << "left out: the default";
  EXPECT_EQ(hero->m_ItemFilters,
            (std::vector<Raid::ItemFilter>{Raid::ItemFilter::DAMAGE_DEALER, Raid::ItemFilter::TANK}));
  EXPECT_EQ(hero->m_DefaultSkill1.m_Id, "skill_0001");
  EXPECT_EQ(hero->m_DefaultSkill6.m_Id, "skill_0006");
  ASSERT_EQ(hero->m_LevelPerks.size(), 2u);
  EXPECT_EQ(hero->m_LevelPerks[1].m_Level, 3);
  ASSERT_EQ(hero->m_LevelPerks[1].m_Perks.size(), 2u);
  EXPECT_EQ(hero->m_LevelPerks[1].m_Perks[1].m_Id, "perk_0003");
  ASSERT_EQ(hero->m_VoicelineRefsDictionary.size(), 5u);
  EXPECT_EQ(hero->m_VoicelineRefsDictionary[1].m_Voiceline, LineKind::SKILL_SELECTED);
  EXPECT_EQ(hero->m_QuoteTID, "HERO/TID_EMBER_KNIGHT_QUOTE");
  // Reading an entry starts no loads of its clips or versus picture: the run-time members stay
  // empty until the Load methods are called.
  EXPECT_FALSE(hero->m_LoadedVoicelinesDictionary.has_value());
  EXPECT_EQ(hero->m_VersusScreenImage, nullptr);
}

// The indices in the path count from 0, so m_Progression[1] is the second step. The path runs
// through the nested record down to the single member with the wrong type.
TEST_F(HeroDefTest, AWrongTypedStepIsRefusedWithItsPath) {
  ExpectRefused<HeroDef>("Bent Hero", "heroes.json entry 3 (Bent Hero), member m_Progression[1].m_Stats.m_Health");
}

TEST_F(HeroDefTest, StatsAtALevelAddTheFirstStepsUpToTheLevel) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  const Raid::CharacterStats base(1000, 100, 50, 5, 150);
  // The steps add 10, 20 and 40 health. Level 2 gives 1000 + 10 + 20 = 1030 health, and the second
  // step's 2 turns 50 into 52. Level 3 adds the last step: 1070 health, 5 + 1 = 6 and 150 + 5 =
  // 155. Level 7 finds no further step and equals level 3; levels 0 and -1 add nothing.
  const struct {
    int32_t level;
    Raid::CharacterStats stats;
  } cases[] = {
      {-1, base},
      {0, base},
      {1, Raid::CharacterStats(1010, 101, 50, 5, 150)},
      {2, Raid::CharacterStats(1030, 101, 52, 5, 150)},
      {3, Raid::CharacterStats(1070, 101, 52, 6, 155)},
      {7, Raid::CharacterStats(1070, 101, 52, 6, 155)},
  };
  for (const auto& c : cases) EXPECT_EQ(hero->GetStatsAtLevel(c.level), c.stats) << "level " << c.level;

  Raid::CharacterStats changed = hero->GetStatsAtLevel(0);
  // Doubles the returned stats. If they shared storage with the hero's base stats, the next line
  // would see 2000 health instead of 1000.
  changed.Add(changed);
  EXPECT_EQ(hero->GetStatsAtLevel(0), base) << "the result is a copy";
}

TEST_F(HeroDefTest, ProgressionStatsAreOneCopyPerStep) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->GetProgressionStats(),
            (std::vector<Raid::CharacterStats>{{10, 1, 0, 0, 0}, {20, 0, 2, 0, 0}, {40, 0, 0, 1, 5}}));
  // The monk has no steps, so level 5 still gives the plain base stats.
  const auto monk = Hero("Quiet Monk");
  ASSERT_NE(monk, nullptr);
  EXPECT_TRUE(monk->GetProgressionStats().empty());
  EXPECT_EQ(monk->GetStatsAtLevel(5), Raid::CharacterStats(800, 60, 0, 0, 0));
}

TEST_F(HeroDefTest, VoicelineRefsAreBuiltOnceFromTheAssetsOwnLists) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  const HeroDef::VoicelineRefs& refs = hero->GetVoicelineRefs();
  // Compares addresses, not contents: the second call must return the very dictionary the first
  // one built.
  EXPECT_EQ(&refs, &hero->GetVoicelineRefs());
  ASSERT_EQ(refs.Count(), 5u);
  // The dictionary holds pointers into the hero's own m_VoicelineRefsDictionary, so they last only
  // as long as that list stays in place and unchanged.
  EXPECT_EQ(refs.At(LineKind::SKILL_SELECTED), &hero->m_VoicelineRefsDictionary[1].m_VoicelinesRefArray);
  EXPECT_EQ(*refs.At(LineKind::LORE_QUOTE), std::vector<std::string>{"vo_lore_1"});
}

TEST_F(HeroDefTest, FightVoicelinesLoadCountedAndUnloadReleasesThem) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  hero->LoadVoicelines();
  // Checked before any step: the count rises when a load starts and falls when it completes.
  EXPECT_EQ(Counter(), 3) << "two SKILL_SELECTED clips and one CANNOT_DO_THAT";
  // The dictionary is present as soon as loading starts, before any clip has arrived, so its
  // presence does not mean the clips are ready.
  ASSERT_TRUE(hero->m_LoadedVoicelinesDictionary.has_value());
  h.Step();
  EXPECT_EQ(Counter(), 0);
  const HeroDef::LoadedVoicelines& loaded = *hero->m_LoadedVoicelinesDictionary;
  ASSERT_EQ(loaded.Count(), 3u) << "the fight kinds only";
  EXPECT_EQ(Names(loaded.At(LineKind::SKILL_SELECTED)), (std::vector<std::string>{"vo_select_1", "vo_select_2"}));
  EXPECT_TRUE(loaded.At(LineKind::SKILL_NOT_READY).empty()) << "a fight kind without clips is present";
  EXPECT_EQ(Names(loaded.At(LineKind::CANNOT_DO_THAT)), std::vector<std::string>{"vo_cannot_1"});
  EXPECT_FALSE(loaded.ContainsKey(LineKind::ADD_TO_PARTY));
  // The menu kind is skipped before loading, not filtered afterwards: its clip was never
  // requested.
  EXPECT_EQ(assets.Count("vo_party_1"), 0);

  hero->UnloadVoicelines();
  EXPECT_FALSE(hero->m_LoadedVoicelinesDictionary.has_value());
  EXPECT_EQ(assets.Count("vo_select_1"), 0);
  EXPECT_EQ(assets.Count("vo_cannot_1"), 0);
}

TEST_F(HeroDefTest, LoadingLoadedVoicelinesAgainReleasesTheOldOnesFirst) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  hero->LoadVoicelines();
  h.Step();
  hero->LoadVoicelines();
  // Without the release at the start of LoadVoicelines this would be 2, and one unload would have
  // two sets of clips to give back.
  EXPECT_EQ(assets.Count("vo_select_1"), 1) << "one load held, not two";
  h.Step();
  EXPECT_EQ(Names(hero->m_LoadedVoicelinesDictionary->At(LineKind::SKILL_SELECTED)),
            (std::vector<std::string>{"vo_select_1", "vo_select_2"}));
  hero->UnloadVoicelines();
  EXPECT_EQ(assets.TotalCount(), 1) << "only the hero's own load stays";
}

TEST_F(HeroDefTest, UnloadingMidLoadCountsDownAndDropsTheClips) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  // Set before the load starts, so this clip needs three frames while the other two finish in the
  // first step. The counter therefore goes from 3 to 1.
  assets.Script("vo_select_2", {.frames = 3});
  hero->LoadVoicelines();
  h.Step();
  EXPECT_EQ(Counter(), 1);
  hero->UnloadVoicelines();
  // The release itself counts the unfinished load down, with no step needed.
  EXPECT_EQ(Counter(), 0);
  // Steps past the frame in which the slow clip would have finished: a late completion must not
  // bring the dictionary back.
  h.Step(3);
  EXPECT_FALSE(hero->m_LoadedVoicelinesDictionary.has_value());
  EXPECT_EQ(assets.Count("vo_select_2"), 0);
}

TEST_F(HeroDefTest, AHeroWithOnlyMenuKindsLoadsNothing) {
  const auto monk = Hero("Quiet Monk");
  ASSERT_NE(monk, nullptr);
  monk->LoadVoicelines();
  EXPECT_EQ(Counter(), 0);
  // Tells "loaded, with nothing to load" apart from "not loaded": only the latter leaves the
  // dictionary absent.
  ASSERT_TRUE(monk->m_LoadedVoicelinesDictionary.has_value()) << "empty, not absent";
  EXPECT_EQ(monk->m_LoadedVoicelinesDictionary->Count(), 0u);
}

TEST_F(HeroDefTest, FailedClipsAreLoggedAndLeftOut) {
  const auto warden = Hero("Tall Warden");
  ASSERT_NE(warden, nullptr);
  warden->LoadVoicelines();  // one clip, one unknown address, one picture
  // The unknown address is counted too, because CountedLoads starts a load without checking the
  // catalogue. Its failure then arrives as a completion like any other.
  EXPECT_EQ(Counter(), 3);
  h.Step();
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(Names(warden->m_LoadedVoicelinesDictionary->At(LineKind::SKILL_SELECTED)),
            std::vector<std::string>{"vo_select_1"});
  // Two of the three loads fail, the unknown address and the picture requested as a clip, and each
  // logs its own line.
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable audio clip of hero_0003"), 2u);
}

TEST_F(HeroDefTest, TheVersusPictureLoadsOnceAndUnloadGivesItBack) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  hero->UnloadVersusScreenImage();  // not loaded: nothing
  hero->LoadVersusScreenImage();
  EXPECT_EQ(Counter(), 1);
  // The picture is still null at this point, so the unload has nothing to give back and does not
  // cancel the load, which goes on to set the picture. Voice lines differ: unloading them mid-load
  // does cancel.
  hero->UnloadVersusScreenImage();  // while loading: nothing
  h.Step();
  ASSERT_NE(hero->m_VersusScreenImage, nullptr);
  EXPECT_EQ(hero->m_VersusScreenImage->name, "versus_ember");
  EXPECT_EQ(Counter(), 0);
  hero->LoadVersusScreenImage();
  EXPECT_EQ(Counter(), 0) << "a loaded picture is not loaded again";
  // The second call took no further hold on the asset, so the single unload below brings its count
  // to 0.
  EXPECT_EQ(assets.Count("versus_ember"), 1);
  hero->UnloadVersusScreenImage();
  EXPECT_EQ(hero->m_VersusScreenImage, nullptr);
  EXPECT_EQ(assets.Count("versus_ember"), 0);
}

TEST_F(HeroDefTest, AFailedOrMissingVersusPicture) {
  const auto hero = Hero("Ember Knight");
  ASSERT_NE(hero, nullptr);
  // The address is known but the load is made to fail, so it is counted, completes, leaves the
  // picture null and logs one line.
  assets.Script("versus_ember", {.frames = 1, .fail = true});
  hero->LoadVersusScreenImage();
  h.Step();
  EXPECT_EQ(hero->m_VersusScreenImage, nullptr);
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable image of hero_0001"), 1u);

  const auto warden = Hero("Tall Warden");  // an unknown address
  ASSERT_NE(warden, nullptr);
  warden->LoadVersusScreenImage();
  // An unknown picture address is turned away before a load starts, so nothing is counted and no
  // error is logged, unlike an unknown voice clip.
  EXPECT_EQ(Counter(), 0);
  h.Step();
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable image of hero_0003"), 0u);
}

TEST_F(HeroDefTest, AHeroGoneMidLoadIsNotTouchedAndItsLoadsCountDown) {
  const auto shared = Hero("Ember Knight");
  ASSERT_NE(shared, nullptr);
  {
    // A hero of its own (not the catalogue's shared one), dropped mid-load.
    auto hero = std::make_shared<HeroDef>();
    hero->m_VersusScreenImageRef = "versus_ember";
    // Copies the lists of addresses, so the new hero requests the same clips without any catalogue
    // entry of its own.
    hero->m_VoicelineRefsDictionary = shared->m_VoicelineRefsDictionary;
    hero->LoadVoicelines();
    hero->LoadVersusScreenImage();
    // Three fight clips and one versus picture are under way when the hero is destroyed at the end
    // of this block.
    EXPECT_EQ(Counter(), 4);
  }
  // The completions run after the hero is gone. They find its `alive_` marker expired, so they
  // skip the part that would write into the freed hero and only count down.
  h.Step();
  EXPECT_EQ(Counter(), 0);
  // No error line either: the loads were dropped, not failed.
  EXPECT_EQ(h.GetJournal().Count("game"), 0u);
}

}  // namespace
