/*
 * Checks how Skill::ApplyMastery changes a skill, using small masteries built in place by the
 * helpers below. A test prepares a Skill's fields, applies a mastery at a given quality and reads
 * the same fields back. Quality counts from 1 and picks an entry of the effect's value list, so
 * lists with one entry go with quality 1. The table tests run their cases on fresh skills and
 * print the case name on a mismatch. Where a skill is used twice, the second step starts from what
 * the first left behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "sim/combat/skill.h"
#include "sim/records/economy.h"

namespace Raid {
namespace {

// Goes through text rather than a float so that values such as -0.25 or 2.5 are exact; text that
// doesn't parse throws std::invalid_argument.
Decimal Dec(const char* text) { return Decimal::Parse(text); }

// Takes the effect by value and moves it into the mastery, so a test can pass the same effect
// again for its next step.
Mastery OneEffect(Mastery::MasteryEffect effect) {
  Mastery mastery;
  mastery.m_MasteryEffects.push_back(std::move(effect));
  return mastery;
}

// The values are ordered by quality: {5, 10, 15} gives 5 at quality 1 and 15 at quality 3.
Mastery IncreaseStat(SkillValueType stat, std::vector<Decimal> values, bool second = false) {
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::INCREASE_STAT;
  effect.m_StatModified = stat;
  effect.m_QualityValues = std::move(values);
  effect.m_ApplyQualityValueToSecond = second;
  return OneEffect(effect);
}

// Sets just the id, target and speed. The amount keeps its default of zero, which lets a test tell
// an untouched entry from an upgraded one.
StatusEffectData Status(const char* id, TargetType target, bool fast) {
  StatusEffectData status;
  status.m_Id = id;
  status.m_Target = target;
  status.m_IsFast = fast;
  return status;
}

// The sign of a value depends on the stat: damage adds it (20 + 15 = 35), cooldown and condition
// amount subtract it (3 - 2 = 1), and ultimate charges treat it as a fraction of the current cost.
TEST(SkillMasteryTest, IncreaseStatUsesTheQualitysValueWithItsBounds) {
  struct Case {
    const char* name;
    SkillValueType stat;
    std::vector<Decimal> values;
    int32_t quality;
    // Plain function pointers are enough because the lambdas capture nothing; a capturing lambda
    // would not convert.
    void (*prepare)(Skill&);
    int32_t (*read)(const Skill&);
    int32_t expected;
  };
  // Truncates toward zero, so this reader compares the whole part of the damage and would not
  // notice a changed fraction.
  const auto damage = [](const Skill& s) { return Decimal::Truncate(s.m_Damage1).ToInt32(); };
  const std::vector<Case> cases = {
      {"quality 3 takes the third value",
       SkillValueType::DAMAGE,
       {Dec("5"), Dec("10"), Dec("15")},
       3,
       [](Skill& s) { s.m_Damage1 = Dec("20"); },
       damage,
       35},
      {"quality 1 takes the first value",
       SkillValueType::DAMAGE,
       {Dec("5"), Dec("10"), Dec("15")},
       1,
       [](Skill& s) { s.m_Damage1 = Dec("20"); },
       damage,
       25},
      {"damage never goes below 0",
       SkillValueType::DAMAGE,
       {Dec("-30")},
       1,
       [](Skill& s) { s.m_Damage1 = Dec("20"); },
       damage,
       0},
      {"cooldown 1.5 rounds to 2",
       SkillValueType::COOLDOWN,
       {Dec("1.5")},
       1,
       [](Skill& s) { s.m_TotalCooldownTurns = 3; },
       [](const Skill& s) { return s.m_TotalCooldownTurns; },
       1},
      {"cooldown 2.5 rounds to 2",
       SkillValueType::COOLDOWN,
       {Dec("2.5")},
       1,
       [](Skill& s) { s.m_TotalCooldownTurns = 3; },
       [](const Skill& s) { return s.m_TotalCooldownTurns; },
       1},
      {"cooldown never goes below 0",
       SkillValueType::COOLDOWN,
       {Dec("5")},
       1,
       [](Skill& s) { s.m_TotalCooldownTurns = 3; },
       [](const Skill& s) { return s.m_TotalCooldownTurns; },
       0},
      {"ultimate charges 7.5 rounds to 8",
       SkillValueType::ULTIMATE_CHARGES,
       {Dec("-0.25")},
       1,
       [](Skill& s) {
         // Without this flag the cost stays as it was, which the later case with a cost of 10 and
         // no flag pins down.
         s.m_IsUltimate = true;
         // 10 less a quarter is 7.5, a tie that goes to the even 8.
         s.m_UltimateCost = 10;
       },
       [](const Skill& s) { return s.m_UltimateCost; },
       8},
      {"ultimate charges 4.5 rounds to 4",
       SkillValueType::ULTIMATE_CHARGES,
       {Dec("-0.25")},
       1,
       [](Skill& s) {
         s.m_IsUltimate = true;
         // 6 less a quarter is 4.5, a tie that goes to the even 4; rounding half up would give 5.
         // Together with the 7.5 case this pins ties to even, not up or down.
         s.m_UltimateCost = 6;
       },
       [](const Skill& s) { return s.m_UltimateCost; },
       4},
      {"ultimate charges need an ultimate",
       SkillValueType::ULTIMATE_CHARGES,
       {Dec("-0.25")},
       1,
       [](Skill& s) { s.m_UltimateCost = 10; },
       [](const Skill& s) { return s.m_UltimateCost; },
       10},
      {"condition amount never goes below 0",
       SkillValueType::CONDITION_AMOUNT,
       {Dec("4")},
       1,
       [](Skill& s) {
         // The reader dereferences the condition, so it must be set first. Its amount of 3 less 4
         // would be -1 and is held at 0.
         s.m_SkillCondition = SkillCondition(ConditionType::MANA_MELT, TypeOfSkill::ANY, ConditionalFlag::TRUE, 3,
                                             ConditionCharacter::SELF, StatusEffectFilter::ANY,
                                             StatusEffectType::UNDEFINED, Element::FIRE, false, false);
       },
       [](const Skill& s) { return s.m_SkillCondition->m_ConditionData->m_ConditionAmount; },
       0},
      {"level changes nothing on the skill",
       SkillValueType::LEVEL,
       {Dec("2")},
       1,
       [](Skill& s) { s.m_Level = 4; },
       [](const Skill& s) { return s.m_Level; },
       4},
  };
  for (const Case& c : cases) {
    Skill skill;
    c.prepare(skill);
    // Must follow prepare, since the result is computed from the values the skill already holds.
    skill.ApplyMastery(IncreaseStat(c.stat, c.values), c.quality);
    EXPECT_EQ(c.read(skill), c.expected) << c.name;
  }
}

// With one value in the list, quality 2 lies past the end and quality 0 before the start; both
// must throw instead of being clamped to the nearest entry.
TEST(SkillMasteryTest, AQualityOutsideTheListIsAnError) {
  Skill skill;
  EXPECT_THROW(skill.ApplyMastery(IncreaseStat(SkillValueType::DAMAGE, {Dec("1")}), 2), std::out_of_range);
  EXPECT_THROW(skill.ApplyMastery(IncreaseStat(SkillValueType::DAMAGE, {Dec("1")}), 0), std::out_of_range);
}

TEST(SkillMasteryTest, ApplyStatusEffectReplacesOnlyTheSameIdAndTarget) {
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::APPLY_STATUS_EFFECT;
  StatusEffectData upgraded = Status("burn", TargetType::ENEMY, true);
  // Differs from the zero default, so finding 4 in the slot proves the old entry was replaced
  // rather than kept.
  upgraded.m_Amount = Dec("4");
  effect.m_QualityStatusEffectEffectValues = {upgraded};

  Skill skill;
  skill.m_RaidStatusEffects = StatusEffectSlots{Status("burn", TargetType::ENEMY, true)};
  skill.ApplyMastery(OneEffect(effect), 1);
  ASSERT_EQ(skill.m_RaidStatusEffects->size(), 1u);
  EXPECT_EQ((*skill.m_RaidStatusEffects)[0]->m_Amount, Dec("4"));

  // Same id but another target, so there is no match: the list grows to two and the existing entry
  // keeps its zero amount.
  skill.m_RaidStatusEffects = StatusEffectSlots{Status("burn", TargetType::SELF, true)};
  skill.ApplyMastery(OneEffect(effect), 1);
  ASSERT_EQ(skill.m_RaidStatusEffects->size(), 2u);
  EXPECT_EQ((*skill.m_RaidStatusEffects)[0]->m_Amount, Decimal::Zero);
}

// A replaced pool entry loses its target and gets 1 hit at 100 percent, whatever the effect
// carried; an appended one keeps its fields as given.
TEST(SkillMasteryTest, SpecialPoolEntriesAreReplacedInTheirPoolShapeOrAppendedAsTheyAre) {
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::ADD_STATUS_TO_SPECIAL_POOL;
  StatusEffectData entry = Status("weak", TargetType::ENEMY, false);
  // 3 hits and a 40 percent chance differ from the pool's 1 and 100, so the reset is visible in
  // the replaced entry.
  entry.m_HitsAmount = 3;
  entry.m_ChancePerHit = Dec("40");
  effect.m_QualityStatusEffectEffectValues = {entry};

  Skill skill;
  // The target differs from the effect's, yet the entry is still replaced: unlike the raid status
  // list, a differing target does not prevent the match here.
  skill.m_PoolOfRandomStatus = {Status("weak", TargetType::SELF, false)};
  skill.ApplyMastery(OneEffect(effect), 1);
  ASSERT_EQ(skill.m_PoolOfRandomStatus.size(), 1u);
  EXPECT_EQ(skill.m_PoolOfRandomStatus[0].m_Target, TargetType::UNDEFINED);
  EXPECT_EQ(skill.m_PoolOfRandomStatus[0].m_HitsAmount, 1);
  EXPECT_EQ(skill.m_PoolOfRandomStatus[0].m_ChancePerHit, Dec("100"));

  Skill fresh;
  fresh.ApplyMastery(OneEffect(effect), 1);
  ASSERT_EQ(fresh.m_PoolOfRandomStatus.size(), 1u);
  EXPECT_EQ(fresh.m_PoolOfRandomStatus[0], entry);
}

// Entries past the second do not survive a removal, whatever their speed: with A fast, B slow and
// C slow, removing the fast ones leaves B alone. When neither of the first two matches, the list
// stays as it was.
TEST(SkillMasteryTest, RemovingStatusBlocksLooksAtTheFirstTwoEntries) {
  struct Case {
    const char* name;
    SkillPhase phase;
    StatusEffectSlots before;
    std::vector<const char*> after;
  };
  const std::vector<Case> cases = {
      {"fast removed, first slow kept, third dropped",
       SkillPhase::FAST_STATUS_EFFECTS,
       {Status("A", TargetType::ENEMY, true), Status("B", TargetType::ENEMY, false),
        Status("C", TargetType::ENEMY, false)},
       {"B"}},
      {"nothing fast: unchanged",
       SkillPhase::FAST_STATUS_EFFECTS,
       {Status("A", TargetType::ENEMY, false), Status("B", TargetType::ENEMY, false)},
       {"A", "B"}},
      {"slow second removed",
       SkillPhase::SLOW_STATUS_EFFECTS,
       {Status("A", TargetType::ENEMY, true), Status("B", TargetType::ENEMY, false)},
       {"A"}},
      {"both slow removed",
       SkillPhase::SLOW_STATUS_EFFECTS,
       {Status("A", TargetType::ENEMY, false), Status("B", TargetType::ENEMY, false)},
       {}},
  };
  for (const Case& c : cases) {
    Mastery::MasteryEffect effect;
    effect.m_TypeOfEffect = MasteryEffectType::REMOVE_COMBAT_BLOCK;
    effect.m_PhaseToRemove = c.phase;
    Skill skill;
    skill.m_RaidStatusEffects = c.before;
    skill.ApplyMastery(OneEffect(effect), 1);
    std::vector<std::string> ids;
    // The list must still be present after both entries are removed, as it is dereferenced even
    // for the case that expects no ids.
    for (const auto& entry : *skill.m_RaidStatusEffects) ids.push_back(*entry->m_Id);
    // Builds strings from the expected names so that the comparison is by content, not by pointer.
    EXPECT_EQ(ids, std::vector<std::string>(c.after.begin(), c.after.end())) << c.name;
  }
}

// A skill has two special slots. An empty skill takes the special in the first; with both taken,
// the second keeps its contents.
TEST(SkillMasteryTest, AddSpecialFillsTheFirstFreeSlot) {
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::ADD_SPECIAL;
  SpecialEffect special;
  special.m_SpecialEffect = SpecialEffectType::GAIN_MANA_NEXT_TURN;
  special.m_TargetSpecial = TargetType::ENEMY;
  special.m_AmountSpecial = 2;
  effect.m_QualitySpecialEffectValues = std::vector<SpecialEffect>{special};

  Skill none;
  // Set beforehand to show that filling the slot leaves this multiplier alone.
  none.m_RandomStatusAmountMultiplier = 1.5f;
  none.ApplyMastery(OneEffect(effect), 1);
  EXPECT_TRUE(none.m_HasSpecial);
  EXPECT_EQ(none.m_SpecialEffect, SpecialEffectType::GAIN_MANA_NEXT_TURN);
  // The effect names ENEMY, but for this kind of special the target is not carried over to the
  // skill.
  EXPECT_EQ(none.m_TargetSpecial, TargetType::UNDEFINED);
  EXPECT_EQ(none.m_AmountSpecial, 2);
  EXPECT_EQ(none.m_RandomStatusAmountMultiplier, 1.5f);

  Skill full;
  full.m_HasSpecial = full.m_HasSecondSpecial = true;
  // Another special than the one being added, so an overwrite of the second slot would show up.
  full.m_SpecialEffect = full.m_SpecialEffect2 = SpecialEffectType::DRAW;
  const Skill before = full;
  full.ApplyMastery(OneEffect(effect), 1);
  EXPECT_EQ(full.m_SpecialEffect2, before.m_SpecialEffect2);
  EXPECT_EQ(full.m_AmountSpecial2, before.m_AmountSpecial2);
}

TEST(SkillMasteryTest, LaterEffectsSeeEarlierOnesAndFloatsBecomeShortDecimals) {
  Mastery mastery;
  Mastery::MasteryEffect remove;
  remove.m_TypeOfEffect = MasteryEffectType::REMOVE_COMBAT_BLOCK;
  remove.m_PhaseToRemove = SkillPhase::SHIELD_1;
  Mastery::MasteryEffect add;
  add.m_TypeOfEffect = MasteryEffectType::ADD_COMBAT_BLOCK;
  CombatBlock block;
  block.m_Phase = SkillPhase::SHIELD_1;
  block.m_Value = 0.1f;
  block.m_MultiplierValue = 1.2f;
  // Starts as SELF, so the final ALL_ALLIES can come only from the retarget step.
  block.m_Target = TargetType::SELF;
  add.m_QualityCombatBlockValues = std::vector<CombatBlock>{block};
  Mastery::MasteryEffect retarget;
  retarget.m_TypeOfEffect = MasteryEffectType::CHANGE_TARGET;
  retarget.m_QualityRetargeting = {{TargetType::ALL_ALLIES, SkillPhase::SHIELD_1}};
  // The order matters: the shield is removed, added again with new values, then retargeted. With
  // the removal last, the skill would not end up with a shield.
  mastery.m_MasteryEffects = {remove, add, retarget};

  Skill skill;
  skill.m_HasShield = true;
  skill.m_Shield1 = Dec("30");
  skill.ApplyMastery(mastery, 1);
  EXPECT_TRUE(skill.m_HasShield);
  // Compares text because decimals compare by value, where 0.1 equals 0.10; the text also fixes
  // the scale and shows that no float noise came along.
  EXPECT_EQ(skill.m_Shield1.ToString(), "0.1");
  EXPECT_EQ(skill.m_MultiplierValueShield1.ToString(), "1.2");
  EXPECT_EQ(skill.m_TargetShield1, TargetType::ALL_ALLIES);
}

}  // namespace
}  // namespace Raid
