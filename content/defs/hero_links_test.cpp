// The references of heroes, variants, perks and powers once the definition
// database has linked them, and the skills a hero owns among the loaded ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "engine/core/harness.h"

namespace {

// Runs the real path from catalogue folder to linked definitions: the readers are registered, the
// manager's setup task loads the folder, and the tests then look at the result through the
// manager's getters and the harness journal.
class HeroLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/heroes/linked");
    RegisterContentReaders(assets);
    engine::StartTask(manager, manager.Setup());
    // Setup runs as a task, so nothing is loaded until the harness steps. The fatal assertion also
    // keeps the test body from running on a database that never finished loading.
    ASSERT_TRUE(h.StepUntil([&] { return manager.m_IsLoaded; }, 400));
  }

  // Must stay the first member: the two references below are initialised from it, and members are
  // built in declaration order.
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
};

TEST_F(HeroLinksTest, ReferencesResolveToTheLoadedDefinitionsAndUnknownIdsStayEmpty) {
  const HeroDef& hero = manager.GetHeroById("hero_0101");
  ASSERT_EQ(hero.m_LevelPerks.size(), 1u);
  const auto& perks = hero.m_LevelPerks[0].m_Perks;
  ASSERT_EQ(perks.size(), 2u);
  // Compares addresses, not contents: a link must point at the very definition the manager hands
  // out.
  EXPECT_EQ(perks[0].Get(), &manager.GetPerkById("perk_0101"));
  EXPECT_EQ(perks[1].Get(), nullptr);
  // An unresolved link keeps its id although its pointer is null, so the id can still be reported
  // and compared.
  EXPECT_EQ(perks[1].m_Id, "perk_0999");
  EXPECT_EQ(h.GetJournal().Count("game", "field m_LevelPerks.m_Perks, id perk_0999"), 1u);
  EXPECT_EQ(manager.GetPerkById("perk_0101").m_Power.Get(), &manager.GetPowerById("power_0101"));

  const HeroVariantDef& variant = manager.GetHeroVariantById("hero_0101_variant_01");
  EXPECT_EQ(variant.m_ParentHero.Get(), &hero);
  ASSERT_EQ(variant.m_QuestPerks.size(), 1u);
  EXPECT_EQ(variant.m_QuestPerks[0].m_PerkDef.Get(), &manager.GetPerkById("perk_0101"));
  EXPECT_EQ(variant.m_QuestPerks[0].m_QuestDef.Get(), nullptr);
  EXPECT_EQ(h.GetJournal().Count("game", "field m_QuestPerks.m_QuestDef, id quest_0999"), 1u);
}

TEST_F(HeroLinksTest, IdsKeptAsTextAreCheckedToo) {
  for (const char* line :
       {"definition Stray Power (power_0102), field m_RaidIDs, id raid_0999",
        "field m_Effects.m_StatusEffect.m_StatusEffectDef, id status_effect_0998",
        "definition Stray Mastery (mastery_0101), field m_MasteryEffects.m_QualityStatusEffectValues, "
        "id status_effect_0997",
        "field m_MasteryEffects.m_QualitySpecialValues.m_PoolOfRandomStatus, id status_effect_0996",
        "field m_StartingStatusEffects.m_StatusEffectDef, id status_effect_0995"}) {
    // Each text is a part of a journal line, and a count of exactly one also catches an id that is
    // reported twice.
    EXPECT_EQ(h.GetJournal().Count("game", line), 1u) << line;
  }
}

TEST_F(HeroLinksTest, AHeroOwnsTheSkillsMarkedOwnedThatNameIt) {
  const HeroDef& hero = manager.GetHeroById("hero_0101");
  // The comparison covers order as well as content, so any further skill in the result would fail
  // it.
  EXPECT_EQ(hero.GetOwnedSkills(),
            (std::vector<const SkillDef*>{&manager.GetSkillById("skill_0101"), &manager.GetSkillById("skill_0104")}));
}

}  // namespace
