/*
 * Checks with GoogleTest when a skill condition counts as met, what evaluating it spends, and how
 * large an improvement it grants. FakeCharacter and FakeSimulator take the place of real combat
 * objects, so a test sets plain fields and reads back recorded calls. The ConditionEvaluationTest
 * cases mainly build a ConditionData with Condition() and evaluate it through Met(); the
 * SkillConditionTest cases hand a whole SkillCondition to IsFulfilled or GetImprovementAmount. The
 * SkillResolutionContext is mutable state: an evaluation can lower its mana, so the order of calls
 * on one context matters.
 */
#include "sim/combat/condition_evaluation.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Raid {
namespace {

// Stands in for Raid::Character: the members conditions read.
struct FakeCharacter {
  // The defaults describe a local player at full health with no shield, statuses or buffs, so a
  // test changes just the fields it is about. Setting this one to false makes an enemy.
  bool m_IsPlayer = true;
  bool m_HasPlayedSkill = false;
  bool m_HasPlayedSkillThatDealsDamage = false;
  bool m_HasLostHpThisRound = false;
  bool m_HasResurrected = false;
  int32_t m_Health = 100;
  int32_t m_CurHP = 100;
  int32_t m_CurShield = 0;
  int32_t m_BuffsGainedThisRound = 0;
  std::set<StatusEffectType> statuses;
  // Answers the BUFF filter by itself; inserting a buff into statuses does not set it.
  bool hasVisibleBuff = false;
  std::vector<UltimateChargeEvent> charges;

  bool HasStatusEffect(StatusEffectType kind) const { return statuses.count(kind) != 0; }
  // BUFF ignores the kind and SPECIFIC ignores hasVisibleBuff. Other filters, ANY included, match
  // nothing in this fake.
  bool HasStatusEffectMatching(StatusEffectFilter filter, StatusEffectType kind) const {
    if (filter == StatusEffectFilter::BUFF) return hasVisibleBuff;
    if (filter == StatusEffectFilter::SPECIFIC) return HasStatusEffect(kind);
    return false;
  }
  // Keeps the events in call order and drops the other arguments, so a test can compare the whole
  // list and notice a charge that is missing, extra or repeated.
  void GainUltimateCharge(void*, void*, UltimateChargeEvent event, int32_t) { charges.push_back(event); }
};

struct FakeSimulator {
  // A count and not a flag, so that an unwanted second mark shows up.
  int stunComboMarks = 0;
  void MarkStunComboEnabler() { ++stunComboMarks; }
};

// Fixes the fields that few tests care about. The element is FIRE, so a test about another element
// must set m_ConditionalElement afterwards or call the constructor itself.
ConditionData Condition(ConditionType kind, ConditionalFlag flag = ConditionalFlag::TRUE, int32_t amount = 0,
                        ConditionCharacter who = ConditionCharacter::SELF) {
  return ConditionData(kind, TypeOfSkill::ANY, flag, amount, who, StatusEffectFilter::ANY, StatusEffectType::UNDEFINED,
                       Element::FIRE, false, false);
}

// Passes no simulator, so a test that watches the simulator has to call IsConditionMet directly.
// The defaults mean no kill, no crit and no skill id.
bool Met(const ConditionData& data, SkillResolutionContext& context, const FakeCharacter* caster,
         const FakeCharacter* target, bool isKill = false, bool isCrit = false,
         const std::optional<std::string>& skill = std::nullopt) {
  return IsConditionMet<FakeCharacter>(data, skill, context, nullptr, caster, target, isKill, isCrit);
}

// A health condition is met below its threshold, not at it: 50 of 100 fails and 49 passes. The 50
// of 101 row guards against integer division, since 101 / 2 gives 50 and 50 < 50 would fail, while
// the exact half, 50.5, lets it pass.
TEST(ConditionEvaluationTest, HealthThresholdsAreStrictAndDecimal) {
  struct Case {
    ConditionType kind;
    int32_t health;
    int32_t current;
    bool expected;
  };
  const Case cases[] = {
      {ConditionType::HAS_50_PERCENT_HP, 100, 50, false}, {ConditionType::HAS_50_PERCENT_HP, 100, 49, true},
      {ConditionType::HAS_50_PERCENT_HP, 101, 50, true},  {ConditionType::HAS_10_PERCENT_HP, 100, 10, false},
      {ConditionType::HAS_10_PERCENT_HP, 100, 9, true},
  };
  // One context can serve the whole table because these rows change only the caster's health.
  SkillResolutionContext context(true, 1, 0, 0);
  for (const Case& c : cases) {
    FakeCharacter caster;
    caster.m_Health = c.health;
    caster.m_CurHP = c.current;
    EXPECT_EQ(Met(Condition(c.kind), context, &caster, nullptr), c.expected)
        << ToNumber(c.kind) << " at " << c.current << "/" << c.health;
  }
}

TEST(ConditionEvaluationTest, ManaMeltSpendsOnlyWhenMet) {
  struct Case {
    int32_t amount;
    int32_t mana;
    bool met;
    int32_t left;
  };
  // Cost 3 from 5 mana leaves 2. Cost 3 from 2 is refused and must leave the 2 in place, not take
  // part of it. Cost 0 is met and takes nothing.
  const Case cases[] = {{3, 5, true, 2}, {3, 2, false, 2}, {0, 4, true, 4}};
  for (const Case& c : cases) {
    // The other side starts with 9, a value no row uses for the caster, so spending from the wrong
    // side cannot go unnoticed.
    SkillResolutionContext context(true, 1, c.mana, 9);
    FakeCharacter caster;
    EXPECT_EQ(Met(Condition(ConditionType::MANA_MELT, ConditionalFlag::TRUE, c.amount), context, &caster, nullptr),
              c.met);
    EXPECT_EQ(context.GetMana(true), c.left);
    EXPECT_EQ(context.GetMana(false), 9) << "the other side's mana is never touched";
  }
}

TEST(ConditionEvaluationTest, FalseNegatesOnlyTheComputedKinds) {
  // Each kind in a state where its test fails; FALSE flips the kinds that
  // compute a value and leaves those that return their state directly.
  struct Case {
    ConditionType kind;
    bool metWithFalse;
  };
  const Case cases[] = {
      {ConditionType::HAS_SHIELD, true},
      {ConditionType::HAS_PLAYED_SKILL, true},
      {ConditionType::HAS_ATTACKED, true},
      {ConditionType::HAS_LOST_HP_THIS_ROUND, true},
      {ConditionType::HAS_RESURRECTED, true},
      {ConditionType::HAS_50_PERCENT_HP, true},
      {ConditionType::HAS_STATUS_EFFECT, true},
      {ConditionType::COMBO, true},
      {ConditionType::ROUND_REACHED, true},
      {ConditionType::ON_CRIT, true},
      {static_cast<ConditionType>(20), true},
      {ConditionType::ON_KILL, false},
      {ConditionType::TRIFORCE, false},
      {ConditionType::MANA_MELT, false},
      {ConditionType::FULL_MANA_MELT, false},
      {ConditionType::PREVIOUS_SKILL_COST, false},
      {ConditionType::FULL_PREVIOUS_SKILL_COST, false},
      {ConditionType::HAS_RECEIVED_BUFF_THIS_ROUND, false},
      {ConditionType::CLOSER, false},
  };
  for (const Case& c : cases) {
    // Rebuilt for each row, because evaluating a mana kind may change the context and would then
    // affect the next row.
    SkillResolutionContext context(true, 1, 0, 0);
    // Condition() asks for FIRE, so a last element of WATER makes COMBO fail.
    context.SetLastElement(true, Element::WATER);
    context.SetLastSkillManaCost(true, 0);
    FakeCharacter caster;
    FakeCharacter target;
    // With an enemy as target, ON_KILL fails here because no kill was reported, not because the
    // target is unsuitable.
    target.m_IsPlayer = false;
    // The amount 5 is above round 1, mana 0 and last cost 0, so the kinds that compare against it
    // fail under TRUE, as the table requires.
    ConditionData withFalse = Condition(c.kind, ConditionalFlag::FALSE, 5);
    ConditionData withTrue = Condition(c.kind, ConditionalFlag::TRUE, 5);
    EXPECT_FALSE(Met(withTrue, context, &caster, &target)) << ToNumber(c.kind);
    EXPECT_EQ(Met(withFalse, context, &caster, &target), c.metWithFalse) << ToNumber(c.kind);
  }
}

// The constructor itself replaces OTHER with SELF for COMBO, so a condition may hold a different
// character from the one it was given. HAS_RECEIVED_BUFF_THIS_ROUND is the counterexample and
// keeps OTHER.
TEST(ConditionEvaluationTest, CasterSideKindsAreForcedToExamineTheCaster) {
  const ConditionData combo(ConditionType::COMBO, TypeOfSkill::ANY, ConditionalFlag::TRUE, 0, ConditionCharacter::OTHER,
                            StatusEffectFilter::ANY, StatusEffectType::UNDEFINED, Element::NATURE, false, false);
  EXPECT_EQ(combo.m_ConditionCharacter, ConditionCharacter::SELF);
  SkillResolutionContext context(true, 1, 0, 0);
  context.SetLastElement(true, Element::NATURE);
  FakeCharacter caster;
  EXPECT_TRUE(Met(combo, context, &caster, nullptr)) << "an absent target does not make it fail";

  const ConditionData buffs =
      Condition(ConditionType::HAS_RECEIVED_BUFF_THIS_ROUND, ConditionalFlag::TRUE, 0, ConditionCharacter::OTHER);
  EXPECT_EQ(buffs.m_ConditionCharacter, ConditionCharacter::OTHER);
  FakeCharacter target;
  target.m_BuffsGainedThisRound = 1;
  EXPECT_TRUE(Met(buffs, context, &caster, &target));
  // Swapping the two roles leaves the caster with the one buff and the target with none, which
  // shows whose counter is read.
  EXPECT_FALSE(Met(buffs, context, &target, &caster)) << "it reads the target's buffs";
}

// A missing examined character gives false before the flag is applied: FALSE does not turn "nobody
// there" into a met condition.
TEST(ConditionEvaluationTest, AbsentExaminedCharacterGivesFalse) {
  SkillResolutionContext context(true, 1, 0, 0);
  FakeCharacter caster;
  caster.m_CurShield = 5;
  EXPECT_TRUE(Met(Condition(ConditionType::NONE), context, nullptr, nullptr)) << "NONE needs nobody";
  EXPECT_FALSE(Met(Condition(ConditionType::HAS_SHIELD), context, nullptr, nullptr));
  // The caster's shield of 5 must not stand in for the missing target, and the negation must not
  // rescue the result either.
  EXPECT_FALSE(Met(Condition(ConditionType::HAS_SHIELD, ConditionalFlag::FALSE, 0, ConditionCharacter::OTHER), context,
                   &caster, nullptr));
  // The kill is reported as true, yet without a target there is nobody whose side could be
  // checked.
  EXPECT_FALSE(Met(Condition(ConditionType::ON_KILL), context, &caster, nullptr, true));
  // No crit combined with FALSE would normally be met. It fails because the caster is null, even
  // though a target is present.
  EXPECT_FALSE(Met(Condition(ConditionType::ON_CRIT, ConditionalFlag::FALSE), context, nullptr, &caster));
}

// The first call passes; each of the other two changes one input, the target's side or the kill
// report, and fails.
TEST(ConditionEvaluationTest, KillNeedsAnEnemyTarget) {
  SkillResolutionContext context(true, 1, 0, 0);
  FakeCharacter caster;
  FakeCharacter ally;
  FakeCharacter enemy;
  enemy.m_IsPlayer = false;
  EXPECT_TRUE(Met(Condition(ConditionType::ON_KILL), context, &caster, &enemy, true));
  EXPECT_FALSE(Met(Condition(ConditionType::ON_KILL), context, &caster, &ally, true));
  EXPECT_FALSE(Met(Condition(ConditionType::ON_KILL), context, &caster, &enemy, false));
}

TEST(ConditionEvaluationTest, ContextKindsReadTheCastersSide) {
  // Player 2's board: the caster's side flag true is player 2.
  SkillResolutionContext context(false, 5, 0, 0);
  FakeCharacter caster;
  context.SetLastSkillManaCost(true, 4);
  context.SetElementCaster(true, Element::FIRE);
  context.SetElementCaster(true, Element::NATURE);
  context.SetElementCaster(true, Element::WATER);
  context.m_CloserSkillPlayer2 = "skill_0007";
  // Confirms that the side flag true wrote to the player 2 field, because the context was built
  // with false as its first argument. The checks below rely on that mapping.
  EXPECT_EQ(context.m_LastSkillManaCostPlayer2, 4);
  EXPECT_TRUE(Met(Condition(ConditionType::PREVIOUS_SKILL_COST, ConditionalFlag::TRUE, 4), context, &caster, nullptr));
  EXPECT_FALSE(Met(Condition(ConditionType::PREVIOUS_SKILL_COST, ConditionalFlag::TRUE, 5), context, &caster, nullptr));
  EXPECT_TRUE(Met(Condition(ConditionType::TRIFORCE), context, &caster, nullptr));
  // The round comparison is inclusive: in round 5 an amount of 5 is met and 6 is not.
  EXPECT_TRUE(Met(Condition(ConditionType::ROUND_REACHED, ConditionalFlag::TRUE, 5), context, &caster, nullptr));
  EXPECT_FALSE(Met(Condition(ConditionType::ROUND_REACHED, ConditionalFlag::TRUE, 6), context, &caster, nullptr));
  EXPECT_TRUE(Met(Condition(ConditionType::CLOSER), context, &caster, nullptr, false, false, "skill_0007"));
  EXPECT_FALSE(Met(Condition(ConditionType::CLOSER), context, &caster, nullptr, false, false, std::string()));
  EXPECT_FALSE(Met(Condition(ConditionType::CLOSER), context, &caster, nullptr, false, false, std::nullopt));
  context.m_CloserSkillPlayer2 = std::string();
  EXPECT_FALSE(Met(Condition(ConditionType::CLOSER), context, &caster, nullptr, false, false, std::string()));
}

TEST(ConditionEvaluationTest, FailedComboOfTheEnemyOnItsStunnedElementMarksTheSimulator) {
  ConditionData combo = Condition(ConditionType::COMBO);
  combo.m_ConditionalElement = Element::WATER;
  // No last element is set, so the combo fails, which is the case under test. With true as first
  // argument, player 2 is the enemy side, whose stunned element is set next.
  SkillResolutionContext context(true, 1, 0, 0);
  context.m_StunnedElementPlayer2 = Element::WATER;
  FakeCharacter enemy;
  enemy.m_IsPlayer = false;
  FakeSimulator simulator;
  // The cast gives the null target a pointer type; a bare nullptr would leave template deduction
  // without a character type.
  EXPECT_FALSE(IsConditionMet(combo, std::nullopt, context, &simulator, &enemy, static_cast<FakeCharacter*>(nullptr),
                              false, false));
  EXPECT_EQ(simulator.stunComboMarks, 1);
  FakeCharacter player;
  EXPECT_FALSE(IsConditionMet(combo, std::nullopt, context, &simulator, &player, static_cast<FakeCharacter*>(nullptr),
                              false, false));
  EXPECT_EQ(simulator.stunComboMarks, 1) << "the local side never marks it";
}

// The TRIGGER_CONDITIONS status makes the condition pass without paying, so mana stays at 5. Once
// the status is removed the same condition passes by paying 3, which leaves 2.
TEST(SkillConditionTest, TriggerConditionsPassesAnythingWithoutSpending) {
  SkillCondition condition(ConditionType::MANA_MELT, TypeOfSkill::ANY, ConditionalFlag::TRUE, 3,
                           ConditionCharacter::SELF, StatusEffectFilter::ANY, StatusEffectType::UNDEFINED,
                           Element::FIRE, false, false);
  SkillResolutionContext context(true, 1, 5, 0);
  FakeCharacter caster;
  caster.statuses.insert(StatusEffectType::TRIGGER_CONDITIONS);
  EXPECT_TRUE(IsFulfilled<FakeCharacter>(condition, std::nullopt, context, nullptr, &caster, nullptr, false, false));
  EXPECT_EQ(context.GetMana(true), 5);
  caster.statuses.clear();
  EXPECT_TRUE(IsFulfilled<FakeCharacter>(condition, std::nullopt, context, nullptr, &caster, nullptr, false, false));
  EXPECT_EQ(context.GetMana(true), 2);
  // A default-constructed SkillCondition is not fulfilled, here for a caster without the status.
  EXPECT_FALSE(
      IsFulfilled<FakeCharacter>(SkillCondition(), std::nullopt, context, nullptr, &caster, nullptr, false, false));
}

// The two FULL kinds multiply the extra value of 1.5 by an amount: 4 mana gives 6 and a last cost
// of 3 gives 4.5. The other kinds return 1.5 unscaled. Of the FULL kinds, only the mana one
// empties the caster's mana.
TEST(SkillConditionTest, ImprovementScalesAndChargesOncePerCast) {
  struct Case {
    ConditionType kind;
    int32_t mana;
    int32_t lastCost;
    const char* expected;
    int32_t manaLeft;
    std::optional<UltimateChargeEvent> charge;
  };
  const Case cases[] = {
      {ConditionType::FULL_MANA_MELT, 4, 0, "6", 0, std::nullopt},
      {ConditionType::FULL_PREVIOUS_SKILL_COST, 4, 0, "0", 4, std::nullopt},
      {ConditionType::FULL_PREVIOUS_SKILL_COST, 4, 3, "4.5", 4, std::nullopt},
      {ConditionType::MANA_MELT, 4, 3, "1.5", 4, UltimateChargeEvent::EMPOWER},
      {ConditionType::COMBO, 4, 3, "1.5", 4, UltimateChargeEvent::ELEMENTAL_COMBO},
      {ConditionType::HAS_STATUS_EFFECT, 4, 3, "1.5", 4, UltimateChargeEvent::TARGET_WITH_X},
      {ConditionType::TRIFORCE, 4, 3, "1.5", 4, UltimateChargeEvent::TRIFORCE},
  };
  for (const Case& c : cases) {
    SkillCondition condition(c.kind, TypeOfSkill::ANY, ConditionalFlag::TRUE, 0, ConditionCharacter::SELF,
                             StatusEffectFilter::ANY, StatusEffectType::UNDEFINED, Element::FIRE, false, false);
    condition.m_ModifierCombatExtraValue = Decimal::Parse("1.5");
    SkillResolutionContext context(true, 1, c.mana, 0);
    context.SetLastSkillManaCost(true, c.lastCost);
    FakeCharacter caster;
    void* noBoard = nullptr;
    EXPECT_EQ(GetImprovementAmount(condition, context, static_cast<void*>(nullptr), noBoard, caster),
              Decimal::Parse(c.expected))
        << ToNumber(c.kind);
    EXPECT_EQ(context.GetMana(true), c.manaLeft);
    // Expected on every row, including those that grant no ultimate charge.
    EXPECT_TRUE(condition.m_ConditionData->m_ConditionHasTriggered);
    // A second call in the same cast charges nothing more.
    GetImprovementAmount(condition, context, static_cast<void*>(nullptr), noBoard, caster);
    // Holds at most one event, so after two calls a repeated charge makes the lists differ.
    const std::vector<UltimateChargeEvent> expected =
        c.charge ? std::vector<UltimateChargeEvent>{*c.charge} : std::vector<UltimateChargeEvent>{};
    EXPECT_EQ(caster.charges, expected) << ToNumber(c.kind);
  }
}

// The first call turns 5 mana into 5 * 2 = 10 and leaves none, so the second computes 0 * 2 = 0. A
// caller that needs the amount twice must keep the first result.
TEST(SkillConditionTest, FullManaMeltSecondCallInACastGivesZero) {
  SkillCondition condition(ConditionType::FULL_MANA_MELT, TypeOfSkill::ANY, ConditionalFlag::TRUE, 0,
                           ConditionCharacter::SELF, StatusEffectFilter::ANY, StatusEffectType::UNDEFINED,
                           Element::FIRE, false, false);
  condition.m_ModifierCombatExtraValue = Decimal(2);
  SkillResolutionContext context(true, 1, 5, 0);
  FakeCharacter caster;
  void* noBoard = nullptr;
  EXPECT_EQ(GetImprovementAmount(condition, context, static_cast<void*>(nullptr), noBoard, caster), Decimal(10));
  EXPECT_EQ(GetImprovementAmount(condition, context, static_cast<void*>(nullptr), noBoard, caster), Decimal(0));
  // With the mana gone, the condition itself is no longer met either.
  EXPECT_FALSE(IsConditionMet<FakeCharacter>(*condition.m_ConditionData, std::nullopt, context, nullptr, &caster,
                                             nullptr, false, false));
}

}  // namespace
}  // namespace Raid
