/*
 * Casts status effects and stat changes and checks who receives them, how many random draws that
 * takes, and in which order the steps happen. Most tests go through a whole cast; the one about
 * receivers calls the resolver directly so that it can choose the target list. Amounts on the
 * characters show the outcome, while the draw log and the events show how it came about. The
 * seeded test depends on the match generator being unused before its cast.
 */
#include <gtest/gtest.h>

#include "sim/combat/character.h"
#include "sim/combat/skill_resolver.h"
#include "sim/testing/combat_world.h"
#include "sim/values/deterministic_random.h"

namespace Raid {
namespace {

using Testing::CombatStatus;
using Testing::CombatWorld;
using Testing::StatusSkill;
using Testing::WorldOptions;
using S = StatusEffectType;

// The caster's attack of 50 is the base for the multiplier and scaling tests. ALL_ENEMIES visits
// first and then second, in the order they are added.
struct Table {
  explicit Table(WorldOptions options = {}) : world(options) {
    caster = world.Add("caster", true, CharacterStats(100, 50, 40, 0, 0));
    first = world.Add("first", false, CharacterStats(100, 0, 0, 0, 0));
    second = world.Add("second", false, CharacterStats(100, 0, 0, 0, 0));
  }
  CombatWorld world;
  CharacterPtr caster;
  CharacterPtr first;
  CharacterPtr second;
};

// Builds an entry that has to roll. Its amount is 1, so the stacked amount equals the number of
// hits that landed. The chance is passed as text to keep a value such as 99.99 exact.
StatusEffectData Chance(S kind, const char* chance, int32_t hits, TargetType target) {
  StatusEffectData status = CombatStatus(kind, 1);
  status.m_IsGuaranteed = false;
  status.m_ChancePerHit = Decimal::Parse(chance);
  status.m_HitsAmount = hits;
  status.m_Target = target;
  return status;
}

// Gives 0 for a status that is not held, so that a target whose rolls all failed can be compared
// like any other.
int32_t Stack(const Character& c, S kind) {
  return c.HasStatusEffect(kind) ? c.GetStatusEffectAmount(kind).ToInt32() : 0;
}

TEST(ApplyStatusEffectsTest, OneRollPerApplicationAndTargetInPassOrder) {
  // Find a seed whose four rolls tell the pass order (t1, t2, t1, t2) from
  // a target-by-target order (t1, t1, t2, t2).
  int32_t seed = 0;
  int32_t expectedFirst = 0;
  int32_t expectedSecond = 0;
  for (int32_t candidate = 1; candidate < 200 && seed == 0; ++candidate) {
    DeterministicRandom reference(candidate);
    int32_t wins[4];
    // Uses the resolver's own range and comparison: a chance of 50 wins on rolls 0 to 49.
    for (int32_t& win : wins) win = reference.Next(0, 100) < 50 ? 1 : 0;
    // Takes a seed where the two orders give first a different total. With wins 1, 1, 0, 0 the
    // pass order gives both targets 1, while going target by target would give 2 and 0.
    if (wins[0] + wins[2] != wins[0] + wins[1]) {
      seed = candidate;
      expectedFirst = wins[0] + wins[2];
      expectedSecond = wins[1] + wins[3];
    }
  }
  ASSERT_NE(seed, 0);
  WorldOptions options;
  options.m_Seed = seed;
  Table table(options);
  table.world.Cast(StatusSkill(Chance(S::POISON, "50", 2, TargetType::ALL_ENEMIES)), table.caster, nullptr);
  const auto& draws = table.world.MatchRandom().m_Draws;
  // Two hits on two targets make four rolls; a hit that fails still costs its draw.
  ASSERT_EQ(draws.size(), 4u);
  for (const auto& draw : draws) {
    EXPECT_EQ(draw.m_Min, 0);
    EXPECT_EQ(draw.m_Max, 100);
  }
  EXPECT_EQ(Stack(*table.first, S::POISON), expectedFirst);
  EXPECT_EQ(Stack(*table.second, S::POISON), expectedSecond);
}

TEST(ApplyStatusEffectsTest, ChancesOfAHundredAndGuaranteesDrawNothing) {
  struct Case {
    const char* what;
    StatusEffectData status;
  };
  // The low chance of 10 would fail on most rolls, so landing without a draw shows that the
  // guarantee is looked at first.
  StatusEffectData guaranteed = Chance(S::POISON, "10", 1, TargetType::ENEMY);
  guaranteed.m_IsGuaranteed = true;
  const Case cases[] = {
      {"a chance of 100", Chance(S::POISON, "100", 1, TargetType::ENEMY)},
      {"a chance above 100", Chance(S::POISON, "250", 1, TargetType::ENEMY)},
      {"a guaranteed entry with a low chance", guaranteed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table table;
    table.world.Cast(StatusSkill(c.status), table.caster, table.first);
    EXPECT_TRUE(table.world.MatchRandom().m_Draws.empty());
    EXPECT_EQ(Stack(*table.first, S::POISON), 1);
  }
}

// The highest roll is 99, so 99.99 wins with any seed but still takes a draw. The block is
// therefore certain to come from SILENCE and not from a lost roll.
TEST(ApplyStatusEffectsTest, SilenceBlocksWhatIsNotGuaranteed) {
  Table table;
  table.world.Put(*table.caster, S::SILENCE);
  table.world.Cast(StatusSkill(Chance(S::POISON, "99.99", 1, TargetType::ENEMY)), table.caster, table.first);
  EXPECT_EQ(table.world.MatchRandom().m_Draws.size(), 1u);
  EXPECT_FALSE(table.first->HasStatusEffect(S::POISON));
  ASSERT_FALSE(table.world.Events().empty());
  EXPECT_EQ(table.world.Events().back().m_StatusEffectContext, StatusEffectContext::BLOCKED);
  // CombatStatus entries are guaranteed unless changed, so the same silenced caster gets this one
  // through.
  table.world.Cast(StatusSkill(CombatStatus(S::POISON, 2)), table.caster, table.first);
  EXPECT_EQ(Stack(*table.first, S::POISON), 2);
}

// BURN of 500 is far above the 100 hit points, and the first WEAK is enough to bring the death
// about. The remaining two hits find the target dead and report no gain.
TEST(ApplyStatusEffectsTest, ADeadTargetReceivesNoFurtherApplication) {
  Table table;
  table.world.Put(*table.first, S::BURN, 500);
  StatusEffectData weak = CombatStatus(S::WEAK, 1);
  weak.m_HitsAmount = 3;
  table.world.Cast(StatusSkill(weak), table.caster, table.first);
  EXPECT_FALSE(table.first->m_IsAlive);
  std::size_t gained = 0;
  for (const CombatStateSnapshot& event : table.world.Events()) {
    if (event.m_StatusEffectContext == StatusEffectContext::GAINED) ++gained;
  }
  EXPECT_EQ(gained, 1u);
}

// With no generator, a chance below 100 counts as lost, even 99.99, which any real roll would win.
// Exactly 100 needs no roll and still applies.
TEST(ApplyStatusEffectsTest, WithoutSimulatorOnlyCertainEntriesApply) {
  WorldOptions options;
  options.m_WithSimulator = false;
  Table table(options);
  table.world.Cast(StatusSkill(Chance(S::POISON, "99.99", 1, TargetType::ENEMY)), table.caster, table.first);
  EXPECT_FALSE(table.first->HasStatusEffect(S::POISON));
  table.world.Cast(StatusSkill(Chance(S::POISON, "100", 1, TargetType::ENEMY)), table.caster, table.first);
  EXPECT_TRUE(table.first->HasStatusEffect(S::POISON));
}

// FOCUS serves as a marker that ends when the caster has cast a status with an amount. POISON has
// one and ends it; STUN has none, and INCREASE_STATUS is an increase kind, which does not count.
TEST(ApplyStatusEffectsTest, AmountsCastEndTheCastersStatusAmountExpiration) {
  struct Case {
    S kind;
    bool ends;
  };
  for (const Case c : {Case{S::POISON, true}, Case{S::INCREASE_STATUS, false}, Case{S::STUN, false}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Table table;
    table.world.Put(*table.caster, S::FOCUS, 0, "", Expiration::STATUS_AMOUNT_SKILL_CASTED);
    StatusEffectData status = CombatStatus(c.kind, 3);
    status.m_Target = TargetType::ENEMY;
    table.world.Cast(StatusSkill(status), table.caster, table.first);
    EXPECT_EQ(table.caster->HasStatusEffect(S::FOCUS), !c.ends);
  }
}

TEST(ApplyStatChangesTest, ReceiversAreSeenFromThePhaseTargets) {
  Table table;
  SkillPtr skill = std::make_shared<Skill>();
  const SkillStatChanges self(CharacterStats(0, 15, 0, 0, 0), Expiration::END_OF_ROUND, TargetType::SELF,
                              MultiplierType::NONE, Decimal::Zero);
  // A block reaching the caster among targets that name an enemy: the block
  // targets are the targets, the caster receives.
  SkillResolver resolver(table.world.Args(skill, table.caster, table.first));
  resolver.ApplyStatChanges(skill, self, CharacterList{table.first}, false, SkillPhase::STAT_CHANGES);
  EXPECT_EQ(table.caster->GetTotalStatChanges().m_Attack, 15);
  EXPECT_EQ(table.first->GetTotalStatChanges().m_Attack, 0);
  EXPECT_EQ(table.world.Sim()->m_TargetsStatChanges, (CharacterList{table.first}));
  // An ENEMY block seen from an ally reaches nobody.
  const SkillStatChanges enemy(CharacterStats(0, 15, 0, 0, 0), Expiration::END_OF_ROUND, TargetType::ENEMY,
                               MultiplierType::NONE, Decimal::Zero);
  // Passing true appends to the recorded targets instead of replacing them: one from the first
  // call plus these two makes three, even though nobody receives the change.
  resolver.ApplyStatChanges(skill, enemy, CharacterList{table.caster, table.first}, true, SkillPhase::STAT_CHANGES);
  EXPECT_EQ(table.first->GetTotalStatChanges().m_Attack, 0);
  EXPECT_EQ(table.world.Sim()->m_TargetsStatChanges.size(), 3u);
}

TEST(ApplyStatChangesTest, MultipliersAddToNonZeroStatsRoundedToEven) {
  Table table;
  SkillPtr skill = std::make_shared<Skill>();
  // 0.01 x base attack 50 = 0.5: 40.5 -> 40, 5.5 -> 6, and 0 stays 0.
  skill->m_StatChanges = StatChangeSlots{
      SkillStatChanges(CharacterStats(40, 5, 0, 0, 0), Expiration::NEVER, TargetType::ALLY, MultiplierType::ATTACK,
                       Decimal::Parse("0.01")),
  };
  table.world.Cast(skill, table.caster, table.caster);
  EXPECT_EQ(table.caster->GetTotalStatChanges(), CharacterStats(40, 6, 0, 0, 0));
  // The health part raises maximum health by the rounded change, 100 + 40, and the score below
  // counts the same 40.
  EXPECT_EQ(table.caster->m_Health, 140);
  EXPECT_EQ(table.world.m_SimBoard->m_ScoresPlayer1.m_MaxHealthGiven, 40);
}

TEST(ResolvePipelineTest, StatChangesResolveBeforeSlowStatusEffects) {
  Table table;
  SkillPtr skill = StatusSkill(CombatStatus(S::POISON, 2));
  skill->m_RaidStatusEffects->front()->m_StatusEffect.Edit().m_ScalingStat = StatusEffectRecord::ScalingStat::ATTACK;
  skill->m_StatChanges = StatChangeSlots{
      SkillStatChanges(CharacterStats(0, 0, 0, 0, 0), Expiration::NEVER, TargetType::SELF, MultiplierType::NONE,
                       Decimal::Zero),
  };
  // The stat change doubles the caster's base attack in effect before the
  // poison scales with it: 2 x 50 x 2 = 200.
  skill->m_StatChanges->front()->m_BuffsAndDebuffs->m_Attack = 100;
  // Had the poison been applied first, it would have scaled with the plain attack, 2 x 50 = 100,
  // so 200 proves the order.
  table.world.Cast(skill, table.caster, table.first);
  EXPECT_EQ(Stack(*table.first, S::POISON), 200);
}

}  // namespace
}  // namespace Raid
