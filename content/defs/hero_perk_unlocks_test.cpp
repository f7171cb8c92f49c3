// How a variant's level and quest perks unlock for an owned variant, or for
// none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/hero_test_rarities.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/quest_def.h"
#include "core/testing/shipped_files.h"
#include "engine/core/harness.h"

namespace {

using Info = HeroVariantDef::HeroPerkUnlockInfo;

HeroDef::HeroPerkLevelUnlocks LevelUnlock(int32_t level, std::vector<const PerkDef*> perks) {
  HeroDef::HeroPerkLevelUnlocks unlocks;
  unlocks.m_Level = level;
  for (const PerkDef* perk : perks) {
    // A link needs both parts here: the search for one perk compares ids, while the full list
    // skips links without a resolved definition.
    unlocks.m_Perks.emplace_back(perk->m_Id);
    unlocks.m_Perks.back().Resolve(perk);
  }
  return unlocks;
}

// A hero with perks at levels 1 (starter) and 3, a variant of it with its
// own perk at 3 and a quest perk of 4 steps; the rarity's initial level 1.
class HeroPerkUnlocksTest : public ::testing::Test {
 protected:
  HeroPerkUnlocksTest() {
    // Only this rarity is known to the test database, which a later test relies on to get a
    // variant without a rarity definition.
    rarities.Add(Raid::RarityType::RARE).m_InitialLevel = 1;
    for (int i = 0; i < 5; ++i) {
      // Each perk has its own allocation, so the raw pointers held by the links do not depend on
      // where the vector keeps its elements.
      perks.push_back(std::make_unique<PerkDef>());
      perks.back()->m_Id = "perk_000" + std::to_string(i + 1);
    }
    hero.m_Id = "hero_0001";
    hero.m_LevelPerks = {LevelUnlock(1, {Perk(1)}), LevelUnlock(3, {Perk(2)})};
    variant.m_Id = "hero_0001_variant_01";
    variant.m_Rarity = Raid::RarityType::RARE;
    variant.m_ParentHero.Resolve(&hero);
    variant.m_LevelPerks = {LevelUnlock(3, {Perk(3)})};
    quest.m_Id = "quest_0001";
    quest.m_Amount = 4;
    // A term with no translation on purpose: the description is then expected to be the term
    // itself.
    quest.m_DescriptionTID = "QUESTS/TID_NOT_TRANSLATED";
    HeroVariantDef::HeroPerkQuestUnlocks unlock;
    unlock.m_PerkDef = DefLink<PerkDef>(Perk(4)->m_Id);
    unlock.m_PerkDef.Resolve(Perk(4));
    unlock.m_QuestDef = DefLink<QuestDef>(quest.m_Id);
    unlock.m_QuestDef.Resolve(&quest);
    variant.m_QuestPerks = {unlock};
  }

  // Numbers start at 1 to match the ids: Perk(1) is the first element, "perk_0001".
  const PerkDef* Perk(int number) const { return perks[static_cast<std::size_t>(number - 1)].get(); }

  static Raid::SkinInstanceData Owned(int32_t level) {
    Raid::SkinInstanceData owned(std::string("hero_0001_variant_01"), level);
    return owned;
  }

  static void ExpectInfo(const std::optional<Info>& found, const PerkDef* perk, bool unlocked, int32_t current,
                         int32_t required, const char* what) {
    // A fatal assertion leaves only this helper, not the calling test, but that is enough to
    // protect the dereference below.
    ASSERT_TRUE(found.has_value()) << what;
    const Info& info = *found;
    EXPECT_EQ(info.m_PerkDef, perk) << what;
    EXPECT_EQ(info.m_IsUnlocked, unlocked) << what;
    EXPECT_EQ(info.m_CurrentAmount, current) << what;
    EXPECT_EQ(info.m_RequiredAmount, required) << what;
  }

  // Declared before the rarities, which need its engine. Destruction runs in reverse, so the
  // rarities clear the content locator while the engine still exists.
  engine::Harness h{core_testing::WithShippedFiles()};
  TestRarities rarities{h.GetEngine()};
  std::vector<std::unique_ptr<PerkDef>> perks;
  HeroDef hero;
  HeroVariantDef variant;
  QuestDef quest;
};

TEST_F(HeroPerkUnlocksTest, LevelPerksAtOrBelowTheInitialLevelAreStarters) {
  const std::vector<Info> infos = variant.GetPerkUnlockInfos(nullptr);
  ASSERT_EQ(infos.size(), 4u);
  // The order is the variant's perk at 3, the hero's at 1, the hero's at 3, then the quest perk;
  // that is why the starter is the second record.
  EXPECT_FALSE(infos[0].m_IsStarter);
  EXPECT_EQ(infos[0].m_UnlockDescription, "Level 3");
  EXPECT_TRUE(infos[1].m_IsStarter);
  EXPECT_EQ(infos[1].m_UnlockDescription, "Starter perk");
  EXPECT_EQ(infos[1].m_RequiredAmount, 1);
  EXPECT_FALSE(infos[2].m_IsStarter);
  EXPECT_EQ(infos[2].m_RequiredAmount, 3);
  EXPECT_FALSE(infos[3].m_IsStarter) << "never for a quest perk";
  EXPECT_EQ(infos[3].m_UnlockDescription, "QUESTS/TID_NOT_TRANSLATED") << "the term without a translation";
}

TEST_F(HeroPerkUnlocksTest, TheListHasTheVariantsThenTheHerosThenTheQuestPerks) {
  const struct {
    const char* what;
    std::optional<int32_t> level;
    bool unlocked[4];
    int32_t current[4];
  } cases[] = {
      {"not owned", std::nullopt, {false, false, false, false}, {0, 0, 0, 0}},
      {"owned at 2", 2, {false, true, false, false}, {2, 1, 2, 0}},
      {"owned at 5", 5, {true, true, true, false}, {3, 1, 3, 0}},
  };
  // The expected arrays in the cases use this same order. Owned at 2, the two perks of level 3
  // stand at 2 of 3 and locked, the perk of level 1 is capped at 1 of 1 and unlocked, and the
  // quest perk stays at 0 of 4 because it ignores the level.
  const PerkDef* order[] = {Perk(3), Perk(1), Perk(2), Perk(4)};
  const int32_t required[] = {3, 1, 3, 4};
  for (const auto& c : cases) {
    // The fallback level only lets the record be built; the case without a level passes null, so
    // its value is never read.
    const Raid::SkinInstanceData owned = Owned(c.level.value_or(1));
    const std::vector<Info> infos = variant.GetPerkUnlockInfos(c.level ? &owned : nullptr);
    ASSERT_EQ(infos.size(), 4u) << c.what;
    for (std::size_t i = 0; i < 4; ++i)
      ExpectInfo(infos[i], order[i], c.unlocked[i], c.current[i], required[i], c.what);
  }
}

TEST_F(HeroPerkUnlocksTest, QuestPerksFollowTheOwnedProgress) {
  Raid::SkinInstanceData owned = Owned(1);
  // Relies on a new record already having its perk records; the dereference would be invalid on an
  // empty optional.
  owned.m_Perks->m_Progress.Add("perk_0004", 3);
  EXPECT_EQ(variant.GetPerkUnlockInfos(&owned).back().m_CurrentAmount, 3);
  ExpectInfo(variant.GetPerkUnlockInfo(Perk(4), &owned), Perk(4), false, 3, 4, "in progress");
  // The stored progress is still 3, so the 4 expected below can only come from the unlock.
  owned.m_Perks->m_Unlock.push_back("perk_0004");
  ExpectInfo(variant.GetPerkUnlockInfos(&owned).back(), Perk(4), true, 4, 4, "unlocked whatever the progress");
  ExpectInfo(variant.GetPerkUnlockInfo(Perk(4), nullptr), Perk(4), true, 4, 4, "equipped");
  // Removes unlocks and progress together, which must read as locked at 0 and not fail.
  owned.m_Perks.reset();
  ExpectInfo(variant.GetPerkUnlockInfo(Perk(4), &owned), Perk(4), false, 0, 4, "no perk records");
}

TEST_F(HeroPerkUnlocksTest, OnePerksRecordWithoutAnOwnedVariantIsUnlocked) {
  // The opposite of the full list, which shows the same perk as locked at 0 when there is no owned
  // record.
  ExpectInfo(variant.GetPerkUnlockInfo(Perk(2), nullptr), Perk(2), true, 3, 3, "equipped");
  const Raid::SkinInstanceData two = Owned(2);
  ExpectInfo(variant.GetPerkUnlockInfo(Perk(2), &two), Perk(2), false, 2, 3, "owned at 2");
  const Raid::SkinInstanceData five = Owned(5);
  ExpectInfo(variant.GetPerkUnlockInfo(Perk(2), &five), Perk(2), true, 3, 3, "owned at 5");
  EXPECT_FALSE(variant.GetPerkUnlockInfo(nullptr, &five).has_value());
  PerkDef unlisted;
  unlisted.m_Id = "perk_0099";
  EXPECT_FALSE(variant.GetPerkUnlockInfo(&unlisted, nullptr).has_value());
}

TEST_F(HeroPerkUnlocksTest, APerkListedTwiceAnswersWithTheVariantsEntry) {
  // Perk 3 is now listed at level 3 by the variant and at level 4 by the hero. The search meets
  // the variant's entry first, so the required level stays 3, while the full list keeps both.
  hero.m_LevelPerks.push_back(LevelUnlock(4, {Perk(3)}));
  ExpectInfo(variant.GetPerkUnlockInfo(Perk(3), nullptr), Perk(3), true, 3, 3, "the variant's level");
  EXPECT_EQ(variant.GetPerkUnlockInfos(nullptr).size(), 5u) << "both records";
}

TEST_F(HeroPerkUnlocksTest, PerksAtALevelComeFromEveryEntryOfThatLevel) {
  variant.m_LevelPerks.push_back(LevelUnlock(3, {Perk(5)}));
  // Both of the variant's entries for level 3 come before the hero's perk, in the order they were
  // added.
  EXPECT_EQ(variant.GetPerksAtLevel(3), (std::vector<const PerkDef*>{Perk(3), Perk(5), Perk(2)}));
  EXPECT_EQ(variant.GetPerksAtLevel(1), std::vector<const PerkDef*>{Perk(1)});
  EXPECT_TRUE(variant.GetPerksAtLevel(2).empty());
}

TEST_F(HeroPerkUnlocksTest, WithoutItsRarityEveryLevelPerkIsLockedAndItSaysSo) {
  HeroVariantDef orphan;
  orphan.m_Id = "hero_0009_variant_01";
  // No definition of this rarity was added, so the initial level falls back to 0 and even the perk
  // at level 1 is no starter. The variant has no hero either, which leaves its own perk as the
  // only record.
  orphan.m_Rarity = Raid::RarityType::MYTHIC;
  orphan.m_LevelPerks = {LevelUnlock(1, {Perk(1)})};
  const std::vector<Info> infos = orphan.GetPerkUnlockInfos(nullptr);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_FALSE(infos[0].m_IsStarter);
  EXPECT_EQ(h.GetJournal().Count("game", "HeroVariantDef hero_0009_variant_01 has no loaded rarity definition"), 1u);
}

}  // namespace
