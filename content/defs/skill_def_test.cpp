// A skill definition's level look-ups, its target kinds, its animation
// assets loaded and released, and how it is read.
#include "content/defs/skill_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/hero_test_rarities.h"
#include "content/testing/catalogue_fixture.h"
#include "content/testing/link_recorder.h"
#include "engine/core/harness.h"
#include "sim/combat/skill.h"

namespace {

using Raid::TargetType;

// The arguments follow the order copies, soft currency, experience; all three are int32_t, so a
// swap would compile unnoticed.
CostPerLevel Step(int32_t copies, int32_t soft, int32_t experience) {
  CostPerLevel step;
  step.m_AmountCopies = copies;
  step.m_SoftCost = soft;
  step.m_ExpGained = experience;
  return step;
}

TEST(SkillDefTest, ANewDefinitionHitsOnceAndHasTenFreeLevelSteps) {
  const SkillDef skill;
  // A default of one hit matters because stored skills may leave these fields out.
  for (int32_t hits : {skill.m_HitsAmountShield1, skill.m_HitsAmountShield2, skill.m_HitsAmountDamage1,
                       skill.m_HitsAmountDamage2, skill.m_HitsAmountHeal1, skill.m_HitsAmountHeal2}) {
    EXPECT_EQ(hits, 1);
  }
  ASSERT_EQ(skill.m_LevelProgress.size(), 10u);
  for (std::size_t i = 0; i < skill.m_LevelProgress.size(); ++i) {
    EXPECT_EQ(skill.m_LevelProgress[i], LevelProgressDef(static_cast<int32_t>(i) + 1, 0));
  }
  EXPECT_FALSE(skill.m_SkillCondition.HasCondition());
}

// Sets up a rarity whose table does not begin at level 1: it starts at level 3 and has two steps,
// so only levels 3 and 4 have one. An index taken straight from the level would miss the table.
class SkillLevelsTest : public ::testing::Test {
 protected:
  SkillLevelsTest() {
    // Add returns a reference, so the values set below land in the registered rarity rather than
    // in a copy.
    RarityDef& rare = rarities.Add(Raid::RarityType::RARE);
    rare.m_InitialLevel = 3;
    rare.m_MaxLevel = 5;
    rare.m_LevelProgression = {Step(2, 100, 10), Step(4, 200, 20)};
    skill.Name = "Ice Lance";
    skill.m_Id = "skill_0009";
    skill.m_Rarity = Raid::RarityType::RARE;
  }

  // Matches only the start of the message, before the level is named, so failures at different
  // levels are counted together.
  std::size_t StepErrors() { return h.GetJournal().Count("game", "Skill Ice Lance / skill_0009 has no level step"); }

  // Declared before the rarities because members are built in declaration order and TestRarities
  // needs the engine.
  engine::Harness h;
  TestRarities rarities{h.GetEngine()};
  SkillDef skill;
};

TEST_F(SkillLevelsTest, LevelsIndexTheRaritysTableFromItsInitialLevel) {
  EXPECT_EQ(skill.GetCopiesForLevel(3), 2) << "the initial level takes the first step";
  EXPECT_EQ(skill.GetCopiesForLevel(4), 4);
  EXPECT_EQ(skill.GetSoftCostForLevel(4), 200);
  EXPECT_EQ(skill.GetExperienceForLevel(3), 10);
  // Level 10 would give index 7, far outside the two steps. The zero error count below proves that
  // the cap answers before the table is consulted.
  EXPECT_EQ(skill.GetCopiesForLevel(10), -1) << "above level 9 whatever the rarity";
  EXPECT_EQ(StepErrors(), 0u);
}

// The three levels miss the table in different ways: 5 gives index 2, just past the end; 2 gives
// index -1; 9 gives index 6. Level 9 is also within the copies cap, so nothing but the range check
// stops it.
TEST_F(SkillLevelsTest, ALevelOutsideTheTableIsAnErrorNotAReadPastIt) {
  EXPECT_EQ(skill.GetCopiesForLevel(5), -1);
  EXPECT_EQ(skill.GetSoftCostForLevel(2), 0);
  EXPECT_EQ(skill.GetExperienceForLevel(9), 0);
  EXPECT_EQ(StepErrors(), 3u);
  // No MYTHIC rarity was added, so the look-up now fails earlier, at the rarity itself, and logs
  // the other message.
  skill.m_Rarity = Raid::RarityType::MYTHIC;
  EXPECT_EQ(skill.GetCopiesForLevel(3), -1);
  EXPECT_EQ(h.GetJournal().Count("game", "Skill Ice Lance / skill_0009 has no rarity definition"), 1u);
}

// Each case builds a simulator skill from nothing, sets only the fields it needs and names the
// kind expected to stand for it.
TEST(SkillTargetsTest, TheMainTargetIsTheChosenOneElseTheFirstKindReached) {
  const struct {
    const char* what;
    void (*build)(Raid::Skill&);
    TargetType main;
  } cases[] = {
      {"damage on the lowest enemy",
       [](Raid::Skill& s) {
         s.m_HasDamage = true;
         s.m_TargetDamage1 = TargetType::LOWEST_HEALTH_ENEMY;
       },
       TargetType::ALL_ENEMIES},
      {"only adjacent enemies",
       [](Raid::Skill& s) {
         // Adjacent enemies appear in no row of the order table, so a skill that reaches only them
         // falls through to UNDEFINED.
         s.m_HasDamage = true;
         s.m_TargetDamage1 = TargetType::ADJACENT_ENEMIES;
       },
       TargetType::UNDEFINED},
      {"a chosen enemy beats everyone",
       [](Raid::Skill& s) {
         // ALL has a row of its own in the table; the case shows that the chosen ENEMY is returned
         // before the table is walked.
         s.m_HasHeal = true;
         s.m_TargetHeal1 = TargetType::ALL;
         s.m_HasDamage = true;
         s.m_TargetDamage1 = TargetType::ENEMY;
       },
       TargetType::ENEMY},
      {"a shield on the weakest ally and a heal on self",
       [](Raid::Skill& s) {
         // The shield alone would give ALL_ALLIES. SELF wins by its earlier row, not by the order
         // in which the effects are set.
         s.m_HasShield = true;
         s.m_TargetShield1 = TargetType::LOWEST_HEALTH_ALLY;
         s.m_HasHeal = true;
         s.m_TargetHeal1 = TargetType::SELF;
       },
       TargetType::SELF},
      {"a random ally",
       [](Raid::Skill& s) {
         s.m_HasHeal = true;
         s.m_TargetHeal1 = TargetType::RANDOM_ALLY;
       },
       TargetType::RANDOM_ALLY},
      {"nothing", [](Raid::Skill&) {}, TargetType::UNDEFINED},
  };
  for (const auto& c : cases) {
    Raid::Skill skill;
    c.build(skill);
    EXPECT_EQ(SkillDef::GetMainTargetType(skill), c.main) << c.what;
  }
}

// Covers what makes an effect count: its own flag, the first effect's flag for a second one, and a
// record where the effect is optional. Special effects stay out even when aimed at an enemy.
TEST(SkillTargetsTest, OnlyEffectsThatCountCanNeedAChosenTarget) {
  StatusEffectDataDef onEnemy;
  onEnemy.m_Target = TargetType::ENEMY;
  const struct {
    const char* what;
    // A plain function pointer accepts only lambdas without captures, so the shared status effect
    // is passed as an argument.
    void (*build)(SkillDef&, const StatusEffectDataDef&);
    bool needs;
  } cases[] = {
      {"only a special on an enemy",
       [](SkillDef& s, const StatusEffectDataDef&) {
         s.m_HasSpecial = true;
         s.m_TargetSpecial = TargetType::ENEMY;
       },
       false},
      {"a damage on an enemy",
       [](SkillDef& s, const StatusEffectDataDef&) {
         s.m_HasDamage = true;
         s.m_TargetDamage1 = TargetType::ENEMY;
       },
       true},
      {"a second damage without the first",
       [](SkillDef& s, const StatusEffectDataDef&) {
         // m_HasDamage is left false, so the second damage's ENEMY target must be ignored.
         s.m_HasSecondDamage = true;
         s.m_TargetDamage2 = TargetType::ENEMY;
       },
       false},
      {"a second heal on an ally",
       [](SkillDef& s, const StatusEffectDataDef&) {
         // The first heal is switched on so that the second is looked at; ALLY on the second then
         // decides the answer.
         s.m_HasHeal = true;
         s.m_TargetHeal1 = TargetType::SELF;
         s.m_HasSecondHeal = true;
         s.m_TargetHeal2 = TargetType::ALLY;
       },
       true},
      {"a status flag without its record", [](SkillDef& s, const StatusEffectDataDef&) { s.m_HasStatusEffect = true; },
       false},
      {"a status effect on an enemy",
       [](SkillDef& s, const StatusEffectDataDef& e) {
         s.m_HasStatusEffect = true;
         s.m_StatusEffect1 = e;
       },
       true},
      {"a second stat change on another ally",
       [](SkillDef& s, const StatusEffectDataDef&) {
         s.m_HasStatChanges = true;
         // An empty first record is enough here, since the second stat change depends on the first
         // flag and on its own record.
         s.m_FirstStatChanges = StatChangesData();
         s.m_HasSecondStatChanges = true;
         s.m_SecondStatChanges =
             StatChangesData({}, Raid::Expiration::NEVER, TargetType::OTHER_ALLY, Raid::MultiplierType::NONE, 0.0f);
       },
       true},
  };
  for (const auto& c : cases) {
    SkillDef skill;
    c.build(skill, onEnemy);
    EXPECT_EQ(skill.NeedsChosenTarget(), c.needs) << c.what;
  }
}

// Guards two properties of the conversion: the float becomes the short decimal a person would
// write, and each result owns its stats.
TEST(StatChangesDataTest, ConvertsWithItsFloatAsADecimalAndIndependentStats) {
  Raid::CharacterStats stats;
  stats.m_Attack = 3;
  const StatChangesData changes(stats, Raid::Expiration::END_OF_ROUND, TargetType::ALL_ALLIES,
                                Raid::MultiplierType::SUPPORT, 0.1f);
  Raid::SkillStatChanges first = changes.ToSkillStatChanges();
  const Raid::SkillStatChanges second = changes.ToSkillStatChanges();
  // 0.1f is not exactly one tenth in binary; a plain widening would show digits such as
  // 0.100000001, so the text has to be exactly 0.1.
  EXPECT_EQ(first.m_MultiplierValue.ToString(), "0.1");
  EXPECT_EQ(first.m_Expiration, Raid::Expiration::END_OF_ROUND);
  EXPECT_EQ(first.m_Target, TargetType::ALL_ALLIES);
  EXPECT_EQ(first.m_Multiplier, Raid::MultiplierType::SUPPORT);
  // Changes one result and reads the other: were the stats shared between conversions, the second
  // would show 99 instead of 3.
  first.m_BuffsAndDebuffs->m_Attack = 99;
  EXPECT_EQ(second.m_BuffsAndDebuffs->m_Attack, 3) << "two conversions, two stat objects";
  // Converting back must give an equal record, so nothing is lost on the way to the simulator's
  // form.
  EXPECT_EQ(StatChangesData(second), changes);
}

class SkillAssetsTest : public content_testing::CatalogueFixture {
 protected:
  SkillAssetsTest() : CatalogueFixture("skills") {}

  // The definition comes back const, as shared definitions are, so loading and releasing its
  // effects must work through a const pointer.
  std::shared_ptr<const SkillDef> Read(const std::string& address) { return Load<SkillDef>(address); }
  std::size_t Errors(const std::string& text) { return h.GetJournal().Count("game", text); }
};

// Reads three stored skills: a full one, one with little in it that shows the defaults, and one
// that must fail to load.
TEST_F(SkillAssetsTest, IsReadWithItsRecordsAndNamesItsReferences) {
  const auto skill = Read("Fire Slash");
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->m_Type, SkillDef::SkillType::PRIMARY);
  EXPECT_EQ(skill->m_Damage1, 12.5f);
  EXPECT_EQ(skill->m_MultiplierValueDamage1, 0.1f);
  EXPECT_EQ(skill->m_HitsAmountDamage1, 2);
  EXPECT_EQ(skill->m_HitsAmountHeal1, 1) << "left out: the default";
  ASSERT_TRUE(skill->m_StatusEffect1.has_value());
  EXPECT_EQ(skill->m_StatusEffect1->m_Amount, 3.0f);
  EXPECT_FALSE(skill->m_StatusEffect2.has_value());
  ASSERT_TRUE(skill->m_FirstStatChanges && skill->m_FirstStatChanges->m_BuffsAndDebuffs);
  EXPECT_EQ(skill->m_FirstStatChanges->m_BuffsAndDebuffs->m_Attack, -2);
  EXPECT_TRUE(skill->m_SkillCondition.HasCondition());
  ASSERT_TRUE(skill->m_SkillAnimation.has_value());
  EXPECT_EQ(skill->m_SkillAnimation->m_SpeedMultiplier, 1.5f);
  EXPECT_EQ(skill->m_SkillAnimation->m_EventsConfiguration.size(), 2u);
  EXPECT_EQ(skill->m_MaskColor, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  ASSERT_EQ(skill->m_LevelProgress.size(), 2u) << "the stored steps replace the ten defaults";
  EXPECT_EQ(skill->m_LevelProgress[0].m_TolkCost, 5);
  EXPECT_EQ(skill->m_LootCriteria.m_ELONeeded, LootCriteriaData::EloThreshold::ELO_600);
  EXPECT_TRUE(skill->NeedsChosenTarget());

  content_testing::LinkRecorder links;
  // The exact list matters as much as its entries: the second status effect is absent, as checked
  // above, and so must not be named.
  LinkFields(links, *skill);
  EXPECT_EQ(links.named, (std::vector<std::string>{"m_ParentHero=hero_0001", "m_Runes=rune_0001",
                                                   "m_StatusEffect1=status_effect_0001"}));

  const auto bare = Read("Bare Skill");
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->m_SkillAnimation.has_value());
  // With no stored steps the ten from the constructor remain, in contrast to the two above.
  EXPECT_EQ(bare->m_LevelProgress.size(), 10u);
  // Loaded through the asset system directly, because the test needs the handle to ask whether it
  // failed.
  auto broken = assets.Load<SkillDef>("Broken Skill");
  h.Step();
  EXPECT_TRUE(broken.Failed());
  // The error has to carry the whole path, down to the index of the event, so that the bad
  // reference can be found in the data.
  EXPECT_EQ(h.GetJournal().Count("assets", "member m_SkillAnimation.m_EventsConfiguration[0].m_VFXRef"), 1u);
}

TEST_F(SkillAssetsTest, EffectAssetsAreCountedUntilLoadedAndGivenBack) {
  const auto skill = Read("Fire Slash");
  skill->LoadEffectAssets();
  // Read before the first step, while the loads are still pending. The second animation event
  // names no effect, so it adds only its sound to the count.
  EXPECT_EQ(Counter(), 5) << "three sounds and two effects are named";
  h.Step();
  EXPECT_EQ(Counter(), 0);
  // Refers to the events inside the definition, so the checks after the release see the same
  // handles change.
  const auto& events = skill->m_SkillAnimation->m_EventsConfiguration;
  ASSERT_NE(events[0].m_SFX.Get(), nullptr);
  EXPECT_EQ(events[0].m_SFX->name, "sfx_slash");
  EXPECT_NE(events[0].m_VFX.Get(), nullptr);
  EXPECT_EQ(events[1].m_VFX.Get(), nullptr) << "no reference";
  EXPECT_NE(skill->m_SkillVFXNoAnimation->m_EffectsConfiguration[0].m_VFX.Get(), nullptr);
  skill->ReleaseEffectAssets();
  EXPECT_EQ(events[0].m_SFX.Get(), nullptr);
  // Empty handles alone would not prove the release; the counts per address show that nothing
  // still holds the assets.
  for (const char* address : {"vfx_slash", "sfx_slash", "sfx_poison_small", "vfx_poison_lost", "sfx_poison_big"}) {
    EXPECT_EQ(assets.Count(address), 0) << address;
  }
}

TEST_F(SkillAssetsTest, FailedLoadsNameTheirKindAndTheSkillAndTheRestIsReleased) {
  // The failures are scripted before the loads begin. They cover the three messages: a sound of an
  // animation event, then an effect and a sound of an event without animation.
  assets.Script("sfx_slash", {.frames = 1, .fail = true});
  assets.Script("vfx_poison_lost", {.frames = 1, .fail = true});
  assets.Script("sfx_poison_big", {.frames = 1, .fail = true});
  const auto skill = Read("Fire Slash");
  skill->LoadEffectAssets();
  h.Step();
  // A failed load must also leave the counter, or whoever waits for it to reach zero would wait
  // forever.
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(Errors("Error loading addressable audioclip (from skill skill_0001)"), 1u);
  EXPECT_EQ(Errors("Error loading addressable VFX (from skill skill_0001)"), 1u);
  EXPECT_EQ(Errors("Error loading addressable SFX (from skill skill_0001)"), 1u);
  const auto& events = skill->m_SkillAnimation->m_EventsConfiguration;
  EXPECT_EQ(events[0].m_SFX.Get(), nullptr);
  // The effect of the same event still loads, so one failure does not stop its neighbours.
  EXPECT_NE(events[0].m_VFX.Get(), nullptr);
  skill->ReleaseEffectAssets();
  EXPECT_EQ(events[0].m_VFX.Get(), nullptr);
  // Releasing after a partial failure must balance: the loaded assets are given back, and the
  // failed ones leave no count behind.
  EXPECT_EQ(assets.TotalCount(), 1) << "only the definition itself is held";
}

}  // namespace
