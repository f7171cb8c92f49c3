/*
 * Casts skills in a small two-against-two fight and checks the damage, healing, shields and
 * statuses that result, down to the exact number. Each test or table row builds its own Fight, so
 * wounds and statuses of one row never reach the next. Characters and skill are altered first,
 * then the world's Cast runs the skill, and the checks read the characters' fields afterwards.
 * Where chance matters, the generator's recorded draws are checked as well, because an extra or
 * missing draw would shift every later random result. Two tests run without a simulator and pin
 * down what the resolver does on its own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "sim/combat/character.h"
#include "sim/combat/skill_resolver.h"
#include "sim/database/game_database_record.h"
#include "sim/testing/combat_world.h"
#include "sim/testing/fixture_database.h"

namespace Raid {
namespace {

using Testing::CombatWorld;
using Testing::DamageSkill;
using Testing::WorldOptions;
using S = StatusEffectType;

// [caster, ally] against [enemy, other]; everybody NORMAL.
struct Fight {
  // The stats are health, attack, support, critical chance and critical damage, in that order.
  // Unless a test replaces them, the caster's attack of 50 makes a skill value of 1 hit for 50,
  // and the support of 40 makes a shield value of 0.5 give 20. Adding enemy before other fixes the
  // board order that random picks index into.
  explicit Fight(WorldOptions options = {}) : world(options) {
    caster = world.Add("caster", true, CharacterStats(100, 50, 40, 0, 0));
    ally = world.Add("ally", true, CharacterStats(100, 0, 0, 0, 0));
    enemy = world.Add("enemy", false, CharacterStats(1000, 0, 0, 0, 0));
    other = world.Add("other", false, CharacterStats(500, 0, 0, 0, 0));
  }
  // Counts from full health, so it equals the damage dealt only for a character that was unhurt
  // before the cast. Damage absorbed by a shield does not show up here.
  static int32_t Lost(const Character& c) { return c.m_Health - c.m_CurHP; }
  // Critical rolls are the generator's plain Next() draws.
  std::size_t CritRolls() {
    std::size_t rolls = 0;
    // A draw with a bound, such as a pick among targets, records a different m_Max and is left out
    // of the count.
    for (const auto& draw : world.MatchRandom().m_Draws) rolls += draw.m_Max == -1 ? 1 : 0;
    return rolls;
  }

  // Declared before the characters, so it is built before they are added and destroyed after the
  // pointers to them.
  CombatWorld world;
  CharacterPtr caster;
  CharacterPtr ally;
  CharacterPtr enemy;
  CharacterPtr other;
};

TEST(DealDamageTest, ScalingModifiersAndCriticalHits) {
  struct Case {
    const char* what;
    int32_t baseAttack;
    int32_t attackChange;
    const char* value;
    std::vector<std::pair<S, int32_t>> casterEffects;
    int32_t critChance;
    int32_t critDamage;
    int32_t damage;
  };
  // STRONG and WEAK are summed before they are applied: 100 x (1 + 0.2 - 0.1) = 110, where
  // multiplying one after the other would give 108. The critical hit then works on that result,
  // 110 x 1.5 = 165, and an UNKILLABLE caster deals half of it. LUCKY_STRIKE joins the critical
  // damage: 100 x (1 + 0.5 + 0.3) = 180. The scaled attack is already a whole number when the
  // attack change applies, hence 62 x 1.1 and not 62.5 x 1.1.
  const Case cases[] = {
      {"50 x 1.25 = 62.5 -> 62", 50, 0, "1.25", {}, 0, 0, 62},
      {"an attack change of 10: 62 x 1.1 = 68.2 -> 68", 50, 10, "1.25", {}, 0, 0, 68},
      {"STRONG 20 and WEAK 10 on 100", 100, 0, "1", {{S::STRONG, 20}, {S::WEAK, 10}}, 0, 0, 110},
      {"then a critical hit of 50 percent", 100, 0, "1", {{S::STRONG, 20}, {S::WEAK, 10}}, 100, 50, 165},
      {"then an UNKILLABLE caster: 82.5 -> 82",
       100,
       0,
       "1",
       {{S::STRONG, 20}, {S::WEAK, 10}, {S::UNKILLABLE, 0}},
       100,
       50,
       82},
      {"LETHAL adds after the scaling", 50, 0, "1", {{S::LETHAL, 7}}, 0, 0, 57},
      {"LUCKY_STRIKE crits at any chance above 0 and adds its amount",
       100,
       0,
       "1",
       {{S::LUCKY_STRIKE, 30}},
       1,
       50,
       180},
      {"... but not at a chance of 0", 100, 0, "1", {{S::LUCKY_STRIKE, 30}}, 0, 50, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight fight;
    // Replaces the whole stat block, so support becomes 0 as well; only the attack and critical
    // numbers of the row count.
    fight.caster->m_BaseStats = CharacterStats(100, c.baseAttack, 0, c.critChance, c.critDamage);
    // Rows without a change skip the call, so they run with no stat change entry at all and not
    // with one of zero.
    if (c.attackChange != 0)
      fight.caster->AddStatChange(CharacterStats(0, c.attackChange, 0, 0, 0), Expiration::NEVER, false);
    for (const auto& [kind, amount] : c.casterEffects) fight.world.Put(*fight.caster, kind, amount);
    fight.world.Cast(DamageSkill(c.value, TargetType::ENEMY), fight.caster, fight.enemy);
    EXPECT_EQ(Fight::Lost(*fight.enemy), c.damage);
  }
}

// Each row casts a skill of two hits, so a roll per hit shows as 2 and a skipped roll as 0. The
// caster's critical damage stays 0, which means a successful roll changes no amount; the number of
// draws is the whole result.
TEST(DealDamageTest, TheCriticalRollIsDrawnOnlyWhenItCanDecide) {
  struct Case {
    const char* what;
    int32_t critChance;
    std::function<void(Fight&, Skill&)> setup;
    std::size_t rolls;
  };
  const auto nothing = [](Fight&, Skill&) {};
  const Case cases[] = {
      {"a chance of 99 draws once per hit", 99, nothing, 2},
      {"a chance of 0 draws too", 0, nothing, 2},
      {"a chance of 100 never draws", 100, nothing, 0},
      {"neither does 150", 150, nothing, 0},
      {"true damage never draws", 50, [](Fight&, Skill& s) { s.m_IsTrueDamage1 = true; }, 0},
      {"IGNORE_STATS never draws", 50, [](Fight&, Skill& s) { s.m_IgnoreStats = true; }, 0},
      {"a LUCKY_STRIKE caster never draws", 50, [](Fight& f, Skill&) { f.world.Put(*f.caster, S::LUCKY_STRIKE, 5); },
       0},
      {"a FORTIFY target never draws", 50, [](Fight& f, Skill&) { f.world.Put(*f.enemy, S::FORTIFY); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight fight;
    fight.caster->m_BaseStats.m_CritChance = c.critChance;
    SkillPtr skill = DamageSkill("1", TargetType::ENEMY, 2);
    // Runs after the skill is built and before the cast, because a row may change either the fight
    // or the skill's own flags.
    c.setup(fight, *skill);
    fight.world.Cast(skill, fight.caster, fight.enemy);
    EXPECT_EQ(fight.CritRolls(), c.rolls);
    // The target is named, so no pick is drawn for it and the critical rolls must be the only
    // draws. A draw of another kind would pass the check above and fail this one.
    EXPECT_EQ(fight.world.MatchRandom().m_Draws.size(), c.rolls);
  }
}

TEST(DealDamageTest, AFortifiedTargetTakesNoCriticalHitNorElementalAdvantage) {
  Fight fight;
  fight.caster->m_Element = Element::FIRE;
  fight.enemy->m_Element = Element::NATURE;
  fight.world.Put(*fight.caster, S::LUCKY_STRIKE, 100);
  fight.world.Put(*fight.enemy, S::FORTIFY);
  fight.world.Cast(DamageSkill("1", TargetType::ENEMY), fight.caster, fight.enemy);
  // Attack 50 times a value of 1, with nothing added for FIRE against NATURE.
  EXPECT_EQ(Fight::Lost(*fight.enemy), 50);
}

// The limit is strict: 9 of 100 is below ten percent and is slain, 10 of 100 is not. The skill's
// value is 0, so a loss of health can only come from the execution and never from the hit itself.
TEST(DealDamageTest, ExecuteBelowTenPercent) {
  struct Case {
    const char* what;
    int32_t health;
    S protection;
    bool ally;
    bool slain;
  };
  const Case cases[] = {
      {"9 of 100 is slain", 9, S::UNDEFINED, false, true},
      {"10 of 100 is not", 10, S::UNDEFINED, false, false},
      {"INVINCIBLE is never slain", 5, S::INVINCIBLE, false, false},
      {"ICE_BLOCK is never slain", 5, S::ICE_BLOCK, false, false},
      {"UNKILLABLE is never slain", 5, S::UNKILLABLE, false, false},
      {"an ally is never executed", 5, S::UNDEFINED, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight fight;
    // Both possible victims get a maximum health of 100, so that the row's health reads as a
    // percentage. For other this replaces the usual 500.
    const CharacterPtr victim = c.ally ? fight.ally : fight.other;
    victim->m_Health = 100;
    victim->m_CurHP = c.health;
    if (c.protection != S::UNDEFINED) fight.world.Put(*victim, c.protection);
    // ALL reaches both sides, which brings the ally under the same cast and lets the last row show
    // that the side alone protects it.
    SkillPtr skill = DamageSkill("0", TargetType::ALL);
    skill->m_HasExecute = true;
    fight.world.Cast(skill, fight.caster, nullptr);
    EXPECT_EQ(victim->m_IsAlive, !c.slain);
    EXPECT_EQ(victim->m_CurHP, c.slain ? 0 : c.health);
  }
}

// Here the execution comes from an EXECUTE status on the caster and not from the skill's flag.
// Without a simulator the health drops to 0, but m_IsAlive stays true, so the two fields disagree,
// and code that needs to know whether such a target is finished must not rely on m_IsAlive alone.
TEST(DealDamageTest, WithoutSimulatorASlainTargetKeepsItsPlace) {
  WorldOptions options;
  options.m_WithSimulator = false;
  Fight fight(options);
  fight.other->m_Health = 100;
  fight.other->m_CurHP = 5;
  fight.world.Put(*fight.caster, S::EXECUTE);
  fight.world.Cast(DamageSkill("0", TargetType::ENEMY), fight.caster, fight.other);
  EXPECT_EQ(fight.other->m_CurHP, 0);
  EXPECT_TRUE(fight.other->m_IsAlive);
}

TEST(ResolveDamagePhaseTest, RandomKindsChooseAgainForEveryHit) {
  struct Case {
    TargetType kind;
    std::size_t blockTargets;
  };
  for (const Case c : {Case{TargetType::RANDOM_ENEMY, 3}, Case{TargetType::HIGHEST_HEALTH_ENEMY, 1}}) {
    Fight fight;
    // A certain critical hit draws no roll, so the recorded draws are target picks only. With
    // critical damage 0 each hit still deals 50.
    fight.caster->m_BaseStats.m_CritChance = 100;
    fight.world.Cast(DamageSkill("1", c.kind, 3), fight.caster, nullptr);
    // The random kind reports one target per hit, repeats included, since three entries come from
    // only two enemies. The highest-health kind reports its single target once.
    EXPECT_EQ(fight.world.Sim()->m_TargetsDamage1.size(), c.blockTargets);
    if (c.kind == TargetType::HIGHEST_HEALTH_ENEMY) {
      // The enemy falls from 1000 to 850 over the three hits and stays above other's 500
      // throughout, so choosing again finds the same character each time.
      EXPECT_EQ(Fight::Lost(*fight.enemy), 150);
      EXPECT_EQ(Fight::Lost(*fight.other), 0);
    } else {
      // One pick among two per hit.
      EXPECT_EQ(fight.world.MatchRandom().m_Draws.size(), 3u);
      // Which enemy a hit strikes depends on the seed, so only the sum of 3 x 50 is fixed.
      EXPECT_EQ(Fight::Lost(*fight.enemy) + Fight::Lost(*fight.other), 150);
    }
  }
}

TEST(ResolveDamagePhaseTest, ConsistentRandomStrikesTheSameEnemy) {
  Fight fight;
  fight.caster->m_BaseStats.m_CritChance = 100;
  SkillPtr skill = DamageSkill("1", TargetType::RANDOM_ENEMY, 3);
  // The first hit's pick is kept for the other two, which is why three hits need a single draw.
  skill->m_KeepRandomConsistent = true;
  fight.world.Cast(skill, fight.caster, nullptr);
  EXPECT_EQ(fight.world.MatchRandom().m_Draws.size(), 1u);
  // The candidates in board order are [enemy, other]; the first draw of
  // seed 7 over two is 0.
  EXPECT_EQ(Fight::Lost(*fight.enemy), 150);
  EXPECT_EQ(Fight::Lost(*fight.other), 0);
}

TEST(ResolveHealAndShieldTest, DeadTargetsGetShieldsButNoHealing) {
  Fight fight;
  // The fields are set directly, so the ally is dead without a killing hit or anything that would
  // follow from one.
  fight.ally->m_IsAlive = false;
  fight.ally->m_CurHP = 0;
  fight.world.Cast(Testing::ShieldSkill("0.5", TargetType::ALL_ALLIES), fight.caster, nullptr);
  // ALL_ALLIES lists the living only; a SELF_AND_ALLY list names the dead one.
  EXPECT_EQ(fight.ally->m_CurShield, 0);
  fight.world.Cast(Testing::ShieldSkill("0.5", TargetType::SELF_AND_ALLY), fight.caster, fight.ally);
  EXPECT_EQ(fight.ally->m_CurShield, 20);
  fight.world.Cast(Testing::HealSkill("0.5", TargetType::SELF_AND_ALLY), fight.caster, fight.ally);
  EXPECT_EQ(fight.ally->m_CurHP, 0);
}

// The heal's value is 0, so the rise from 30 to 100 can come only from the full heal flag.
TEST(ResolveHealAndShieldTest, FullHealAndInfusion) {
  Fight fight;
  fight.ally->m_CurHP = 30;
  SkillPtr heal = Testing::HealSkill("0", TargetType::ALLY);
  heal->m_FullHeal1 = true;
  fight.world.Cast(heal, fight.caster, fight.ally);
  EXPECT_EQ(fight.ally->m_CurHP, 100);
  // 40 support x 0.5 = 20, INFUSION 50 adds 10.
  fight.world.Put(*fight.caster, S::INFUSION, 50);
  fight.world.Cast(Testing::ShieldSkill("0.5", TargetType::ALLY), fight.caster, fight.ally);
  EXPECT_EQ(fight.ally->m_CurShield, 30);
}

// A choice between several candidates needs the match's generator. With caster and ally both
// possible, the heal of 40 is dropped and both stay at 50; no first candidate is taken in its
// place.
TEST(ResolvePhasesTest, WithoutSimulatorRandomKindsNeedASingleCandidate) {
  WorldOptions options;
  options.m_WithSimulator = false;
  Fight fight(options);
  fight.ally->m_CurHP = 50;
  fight.caster->m_CurHP = 50;
  fight.world.Cast(Testing::HealSkill("1", TargetType::RANDOM_ALLY), fight.caster, nullptr);
  EXPECT_EQ(fight.ally->m_CurHP, 50);
  EXPECT_EQ(fight.caster->m_CurHP, 50);
  // An invisible enemy is no candidate, which leaves exactly one. No draw is needed then, and the
  // hit lands even without a simulator.
  fight.world.Put(*fight.other, S::INVISIBILITY);
  fight.world.Cast(DamageSkill("1", TargetType::RANDOM_ENEMY), fight.caster, nullptr);
  EXPECT_EQ(Fight::Lost(*fight.enemy), 50);
  EXPECT_EQ(Fight::Lost(*fight.other), 0);
}

TEST(DuringPlayPassiveTest, ActsOncePerTargetAndHitOfMatchingPhases) {
  Fight fight;
  fight.caster->m_BaseStats.m_CritChance = 100;
  SkillPtr passive = Testing::PassiveSkill(PassiveTrigger::DURING_PLAY_SKILL, PassiveEffect::APPLY_STATUS_EFFECT);
  // Ties the passive to the damage phases. The heal added to the skill below forms a phase of
  // another type, and the passive must stay silent there.
  passive->m_PassiveData->m_ConditionData->m_TypeOfSkill = TypeOfSkill::DAMAGE;
  StatusEffectData poison = Testing::CombatStatus(S::POISON, 1);
  poison.m_Target = TargetType::ENEMY;
  passive->m_PassiveData->m_StatusEffect = poison;
  fight.caster->m_PassiveSkill = passive;
  SkillPtr skill = DamageSkill("1", TargetType::ALL_ENEMIES, 2);
  skill->m_HasHeal = true;
  skill->m_Heal1 = Decimal::One;
  skill->m_HitsAmountHeal1 = 1;
  skill->m_TargetHeal1 = TargetType::SELF;
  fight.world.Cast(skill, fight.caster, nullptr);
  // Two hits on each of two enemies make four activations, each adding 1 to the character it hit.
  EXPECT_EQ(fight.enemy->GetStatusEffectAmount(S::POISON), Decimal(2));
  EXPECT_EQ(fight.other->GetStatusEffectAmount(S::POISON), Decimal(2));
  EXPECT_FALSE(fight.caster->HasStatusEffect(S::POISON));
}

TEST(DuringPlayPassiveTest, ValueAndShieldPiercingPassives) {
  Fight fight;
  fight.caster->m_BaseStats.m_CritChance = 100;
  SkillPtr value = Testing::PassiveSkill(PassiveTrigger::DURING_PLAY_SKILL, PassiveEffect::IMPROVE_SKILL_VALUE);
  value->m_PassiveData->m_ValueChange = Decimal::Parse("0.5");
  fight.caster->m_PassiveSkill = value;
  fight.caster->m_PassivesGained.push_back(
      Testing::PassiveSkill(PassiveTrigger::DURING_PLAY_SKILL, PassiveEffect::IGNORE_SHIELD));
  // The flag list gets one entry along with the gained passive, as it does for the power in the
  // next test. The passive assigned to m_PassiveSkill adds none.
  fight.caster->m_TargetedBySkillFlags.push_back(false);
  // The shield is far larger than the hit of 75, so any loss of health proves that the shield was
  // bypassed.
  fight.enemy->m_CurShield = 500;
  fight.world.Cast(DamageSkill("1", TargetType::ENEMY), fight.caster, fight.enemy);
  // (1 + 0.5) x 50, through the shield.
  EXPECT_EQ(Fight::Lost(*fight.enemy), 75);
  EXPECT_EQ(fight.enemy->m_CurShield, 500);
}

TEST(DuringPlayPassiveTest, APassiveGainedDuringAHitActsFromTheNextHit) {
  // A power puts a PASSIVE status effect on its owner at every hit; the
  // status effect's own passive poisons the enemy hit. A hit asks the
  // passives the caster had when it began: the new one waits for the next.
  Fight fight;
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  SkillCreationData venom;
  venom.m_SkillDefId = "skill_9001";
  venom.m_Name = "Venom";
  venom.m_UsesPerRaid = 1000;
  venom.m_Rarity = RarityType::COMMON;
  venom.m_IsPassive = true;
  venom.m_LevelProgress.reset();
  venom.m_PassiveData = PassiveData();
  venom.m_PassiveData->m_Trigger = PassiveTrigger::DURING_PLAY_SKILL;
  venom.m_PassiveData->m_Effect = PassiveEffect::APPLY_STATUS_EFFECT;
  venom.m_PassiveData->m_ConditionData = ConditionData();
  venom.m_PassiveData->m_StatusEffect = Testing::CombatStatus(S::POISON, 1);
  record.skillsCreationData->push_back(venom);
  // The enlarged record needs a status effect entry for each kind the cast may look up, so they
  // are added by number up to HYPOTHERMIA, leaving out two numbers.
  for (int32_t number = 1; number <= static_cast<int32_t>(S::HYPOTHERMIA); ++number) {
    if (number == 12 || number == 31) continue;
    record.statusEffects->push_back(Testing::CombatStatusRecord(static_cast<S>(number)));
  }
  // The old contents are dropped before the enlarged record is loaded. Both steps must come before
  // the first cast, when the aura's passive is looked up by its id.
  fight.world.m_Database.Reset();
  fight.world.m_Database.Load(std::move(record));

  SkillPtr power = Testing::PassiveSkill(PassiveTrigger::DURING_PLAY_SKILL, PassiveEffect::APPLY_STATUS_EFFECT);
  StatusEffectData aura = Testing::CombatStatus(S::PASSIVE);
  // The link between the two halves: a character holding this status effect acts as if it had the
  // passive skill stored under this id.
  aura.m_StatusEffect.Edit().m_PassiveBehaviourId = "skill_9001";
  aura.m_Target = TargetType::SELF;
  power->m_PassiveData->m_StatusEffect = aura;
  fight.caster->m_PassivePowers = {power};
  fight.caster->m_TargetedBySkillFlags.push_back(false);

  fight.world.Cast(DamageSkill("1", TargetType::ENEMY), fight.caster, fight.enemy);
  EXPECT_TRUE(fight.caster->HasStatusEffect(S::PASSIVE));
  // The aura is already on the caster, yet its passive did not act for the very hit that brought
  // it.
  EXPECT_FALSE(fight.enemy->HasStatusEffect(S::POISON));
  fight.world.Cast(DamageSkill("1", TargetType::ENEMY), fight.caster, fight.enemy);
  // The second cast starts with the aura in place, and its hit poisons exactly once. The power
  // puts the aura on again during that hit, and this must not add a second poison.
  EXPECT_EQ(fight.enemy->GetStatusEffectAmount(S::POISON), Decimal(1));
}

}  // namespace
}  // namespace Raid
