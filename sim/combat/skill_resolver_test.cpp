/*
 * Runs whole casts and checks what they leave behind: health, shields, status effects, ultimate
 * charges, mana and recorded events. Arena provides a two against two board with fixed critical
 * hits, and StrongWhen builds a condition whose fulfilment leaves STRONG on a character. Reading
 * that amount after a cast tells how often the condition took effect, which separates checks per
 * hit, per phase and per cast. Several tests cast twice on the same world, because the second
 * result depends on state the first one left.
 */
#include "sim/combat/skill_resolver.h"

#include <gtest/gtest.h>

#include "sim/combat/character.h"
#include "sim/records/tracking_data.h"
#include "sim/testing/combat_world.h"

namespace Raid {
namespace {

using Testing::CombatStatus;
using Testing::CombatWorld;
using Testing::DamageSkill;
using S = StatusEffectType;

// [caster, mate] against [first, second]; the caster's crit chance is 100
// so that no roll is drawn.
struct Arena {
  // The expected numbers come from these stats: the caster's 50 scales damage and its 40 scales
  // shields, so a value of 0.1 means 5 damage and a shield value of 1 means 40.
  Arena() {
    caster = world.Add("caster", true, CharacterStats(300, 50, 40, 100, 0));
    mate = world.Add("mate", true, CharacterStats(500, 10, 0, 0, 0));
    first = world.Add("first", false, CharacterStats(100, 10, 0, 0, 0));
    second = world.Add("second", false, CharacterStats(100, 10, 0, 0, 0));
  }
  // Characters without the effect read as 0, so tests can compare amounts without asking first
  // whether STRONG is there.
  int32_t Strong(const Character& c) const {
    return c.HasStatusEffect(S::STRONG) ? c.GetStatusEffectAmount(S::STRONG).ToInt32() : 0;
  }
  CombatWorld world;
  CharacterPtr caster;
  CharacterPtr mate;
  CharacterPtr first;
  CharacterPtr second;
};

// A condition of the kind, checked at the phase, that applies STRONG of
// `amount` to the caster when fulfilled.
SkillCondition StrongWhen(ConditionType kind, SkillPhase phase, bool fast = false, bool afterPhase = false,
                          int32_t amount = 0) {
  SkillCondition condition(kind, TypeOfSkill::ANY, ConditionalFlag::TRUE, amount, ConditionCharacter::SELF,
                           StatusEffectFilter::ANY, StatusEffectType::UNDEFINED, Element::FIRE, fast, afterPhase);
  condition.m_ConditionPhase = phase;
  condition.m_Modifier = ConditionModifier::APPLY_STATUS_EFFECT;
  // One fulfilment applies STRONG 1; the `amount` parameter goes into the condition as its
  // threshold instead. The total on a character can therefore be read as a count of applications.
  StatusEffectData strong = CombatStatus(S::STRONG, 1);
  strong.m_Target = TargetType::SELF;
  condition.m_ModifierStatusEffect = strong;
  return condition;
}

TEST(ResolveTest, APassiveSkipsTheBookkeepingOfAPlayedCard) {
  // The same skill is cast once as a played card and once as a passive. Each expectation below
  // picks its value by that flag, apart from the poison and the lock, which must come out the
  // same.
  for (const bool passive : {false, true}) {
    SCOPED_TRACE(passive);
    Arena arena;
    // MADNESS 5 costs the caster 5 health for a played card, 300 to 295, and nothing for a
    // passive.
    arena.world.Put(*arena.caster, S::MADNESS, 5);
    // This FOCUS expires when a skill is cast, so it shows whether the cast ran those expirations:
    // the card uses it up and the passive leaves it.
    arena.world.Put(*arena.caster, S::FOCUS, 0, "", Expiration::SKILL_CASTED);
    arena.caster->m_Ultimate = std::make_shared<Skill>();
    arena.caster->m_Ultimate->m_UltimateCost = 1000;
    arena.caster->m_Ultimate->m_Drawable = true;
    SkillPtr skill = DamageSkill("0.1", TargetType::ENEMY);
    StatusEffectData poison = CombatStatus(S::POISON, 2);
    // The poison is applied after the expirations. It must land in both runs, although a passive
    // does not expire the caster's FOCUS.
    poison.m_ResolveAfterExpirations = true;
    skill->m_RaidStatusEffects = StatusEffectSlots{poison};
    skill->m_IsPassive = passive;
    if (passive) skill->m_PassiveData = PassiveData();
    arena.world.Cast(skill, arena.caster, arena.first);
    EXPECT_EQ(arena.first->GetStatusEffectAmount(S::POISON), Decimal(2));
    EXPECT_EQ(arena.caster->m_CurHP, passive ? 300 : 295);
    EXPECT_EQ(arena.caster->HasStatusEffect(S::FOCUS), passive);
    EXPECT_EQ(arena.world.m_Context->GetSpellsPlayedThisRound(true), passive ? 0 : 1);
    EXPECT_EQ(arena.world.m_Context->GetLastElement(true), passive ? Element::UNDEFINED : Element::NORMAL);
    // A played card charges the ultimate by its cost (at least 1 x 50) on
    // top of the damage it did.
    EXPECT_EQ(arena.caster->m_UltimateCharges >= 50, !passive);
    EXPECT_EQ(arena.caster->m_HasPlayedSkill, !passive);
    EXPECT_FALSE(arena.world.m_Context->m_SelectedTargetLocked);
  }
}

TEST(ResolveTest, AFullPreviousCostPassiveResolvesAsAScaledCopy) {
  Arena arena;
  SkillPtr passive = DamageSkill("1", TargetType::ENEMY);
  passive->m_IsPassive = true;
  passive->m_PassiveData =
      PassiveData(ConditionType::FULL_PREVIOUS_SKILL_COST, TypeOfSkill::ANY, ConditionalFlag::TRUE, 0,
                  ConditionCharacter::SELF, StatusEffectFilter::ANY, S::UNDEFINED, Element::FIRE, false);
  // With 1000 health the whole damage shows; at the usual 100 it would be cut off at 0.
  arena.first->m_Health = arena.first->m_CurHP = 1000;
  // The previous skill cost 3 mana, so the value 1 becomes 3, and 3 x 50 is the expected 150.
  arena.world.m_Context->SetLastSkillManaCost(true, 3);
  arena.world.Cast(passive, arena.caster, arena.first);
  EXPECT_EQ(arena.first->m_CurHP, 1000 - 150);
  // The scaling must not write to the skill itself, or the next trigger would start from 3 instead
  // of 1.
  EXPECT_EQ(passive->m_Damage1, Decimal::One);
}

TEST(ResolveTest, EndOfSpellConditionsRepeatPerKillOrCriticalHit) {
  struct Case {
    const char* what;
    ConditionType kind;
    TargetType target;
    int32_t enemyHealth;
    int32_t hits;
    int32_t strong;
  };
  // Each hit does 0.5 x 50 = 25. That kills two enemies of 10 health and none of 100, and at 1000
  // health the target lives through all three critical hits.
  const Case cases[] = {
      {"two kills, twice", ConditionType::ON_KILL, TargetType::ALL_ENEMIES, 10, 1, 2},
      {"no kill, never", ConditionType::ON_KILL, TargetType::ALL_ENEMIES, 100, 1, 0},
      {"three critical hits, three times", ConditionType::ON_CRIT, TargetType::ENEMY, 1000, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arena arena;
    arena.first->m_Health = arena.first->m_CurHP = c.enemyHealth;
    arena.second->m_Health = arena.second->m_CurHP = c.enemyHealth;
    SkillPtr skill = DamageSkill("0.5", c.target, c.hits);
    skill->m_SkillCondition = StrongWhen(c.kind, SkillPhase::END_OF_SPELL);
    arena.world.Cast(skill, arena.caster, arena.first);
    EXPECT_EQ(arena.Strong(*arena.caster), c.strong);
  }
}

TEST(ResolveTest, AFastConditionActsBeforeEveryHitAnAfterPhaseOneOnceOnTheTarget) {
  struct Case {
    bool fast;
    bool afterPhase;
    int32_t firstStrong;
  };
  // Two hits on two enemies make four applications for the fast condition, two on each enemy. The
  // after-phase one acts once, on the target chosen for the cast, so the second enemy gets
  // nothing.
  for (const Case c : {Case{true, false, 4}, Case{false, true, 1}}) {
    SCOPED_TRACE(c.fast);
    Arena arena;
    SkillPtr skill = DamageSkill("0.1", TargetType::ALL_ENEMIES, 2);
    // The last argument is the round to reach; 1 is fulfilled from the start, so only the timing
    // differs between the two cases.
    SkillCondition condition = StrongWhen(ConditionType::ROUND_REACHED, SkillPhase::DAMAGE_1, c.fast, c.afterPhase, 1);
    // The status effect goes to the target this time.
    condition.m_ModifierStatusEffect->m_Target = TargetType::ENEMY;
    skill->m_SkillCondition = condition;
    arena.world.Cast(skill, arena.caster, arena.first);
    EXPECT_EQ(arena.Strong(*arena.first) + arena.Strong(*arena.second), c.firstStrong);
    EXPECT_EQ(arena.Strong(*arena.second) == 0, !c.fast);
  }
}

TEST(ResolveTest, ImprovementsActWhereTheirValueIsComputed) {
  struct Case {
    const char* what;
    CombatAttribute attribute;
    SkillPtr skill;
    int32_t firstHp;
    int32_t casterShield;
  };
  SkillPtr shieldAndHit = DamageSkill("1", TargetType::ENEMY);
  shieldAndHit->m_HasShield = true;
  shieldAndHit->m_Shield1 = Decimal::One;
  shieldAndHit->m_HitsAmountShield1 = 1;
  shieldAndHit->m_TargetShield1 = TargetType::SELF;
  // The extra value 0.5 is added to the skill's own value of 1. For SHIELD the hit stays at 1 x
  // 50, leaving 950 health, while the shield grows to 60; INSTAKILL ignores the health left over
  // from a weak hit.
  const Case cases[] = {
      {"DAMAGE adds to the value: 1.5 x 50", CombatAttribute::DAMAGE, DamageSkill("1", TargetType::ENEMY), 925, 0},
      {"INSTAKILL kills outright", CombatAttribute::INSTAKILL, DamageSkill("0.1", TargetType::ENEMY), 0, 0},
      {"SHIELD adds to the shield only: 1.5 x 40", CombatAttribute::SHIELD, shieldAndHit, 950, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arena arena;
    arena.first->m_Health = arena.first->m_CurHP = 1000;
    SkillCondition condition = StrongWhen(ConditionType::HAS_STATUS_EFFECT, SkillPhase::DAMAGE_1, true);
    // With the filter ANY, whatever status effect the caster holds fulfils the condition; the
    // BLESSED put on it below serves that purpose.
    condition.m_ConditionData->m_ConditionalStatusEffectType = StatusEffectFilter::ANY;
    condition.m_Modifier = ConditionModifier::IMPROVES_SKILL;
    condition.m_ModifierCombatAttributes = c.attribute;
    condition.m_ModifierCombatExtraValue = Decimal::Parse("0.5");
    // The improvement has to be checked in the phase that computes the value, so a shield bonus
    // belongs to SHIELD_1 and not to the damage phase.
    if (c.attribute == CombatAttribute::SHIELD) condition.m_ConditionPhase = SkillPhase::SHIELD_1;
    c.skill->m_SkillCondition = condition;
    arena.world.Put(*arena.caster, S::BLESSED);
    arena.world.Cast(c.skill, arena.caster, arena.first);
    EXPECT_EQ(arena.first->m_CurHP, c.firstHp);
    EXPECT_EQ(arena.caster->m_CurShield, c.casterShield);
  }
}

TEST(ResolveTest, AnImprovementChargesTheUltimateOncePerCast) {
  Arena arena;
  arena.caster->m_Ultimate = std::make_shared<Skill>();
  // The cost is far above the charges gained here, so the ultimate does not fill up and the sum
  // stays readable.
  arena.caster->m_Ultimate->m_UltimateCost = 100000;
  arena.caster->m_Ultimate->m_Drawable = true;
  arena.world.Put(*arena.caster, S::BLESSED);
  // Damage 0 keeps damage out of the charge. Two hits on two enemies let the condition hold four
  // times, and still each cast adds the same 150.
  SkillPtr skill = DamageSkill("0", TargetType::ALL_ENEMIES, 2);
  SkillCondition condition = StrongWhen(ConditionType::HAS_STATUS_EFFECT, SkillPhase::DAMAGE_1, true);
  condition.m_Modifier = ConditionModifier::IMPROVES_SKILL;
  condition.m_ModifierCombatAttributes = CombatAttribute::CRIT_DAMAGE;
  skill->m_SkillCondition = condition;
  for (const int32_t charges : {150, 300}) {
    arena.world.Cast(skill, arena.caster, nullptr);
    // TARGET_WITH_X once, then the played card; no damage was done.
    EXPECT_EQ(arena.caster->m_UltimateCharges, charges);
  }
}

TEST(ResolveTest, FullManaMeltSpendsTheWholeManaOnce) {
  Arena arena;
  arena.world.m_Context->m_ManaPlayer1 = 5;
  SkillPtr skill = DamageSkill("0.1", TargetType::ENEMY, 3);
  skill->m_SkillCondition = StrongWhen(ConditionType::FULL_MANA_MELT, SkillPhase::DAMAGE_1, true);
  arena.world.Cast(skill, arena.caster, arena.first);
  // Strength matches the 5 mana spent, not 15: the first of the three hits takes all the mana and
  // the later ones find none.
  EXPECT_EQ(arena.Strong(*arena.caster), 5);
  EXPECT_EQ(arena.world.m_Context->m_ManaPlayer1, 0);
}

TEST(ResolveTest, AdditionalDamageHitsEveryEnemyBeforeTheNextRound) {
  Arena arena;
  // The bare skill has no damage of its own, so the damage events recorded below all come from the
  // additional effect.
  SkillPtr skill = std::make_shared<Skill>();
  SkillCondition condition = StrongWhen(ConditionType::ROUND_REACHED, SkillPhase::FAST_STATUS_EFFECTS, false, true, 1);
  condition.m_Modifier = ConditionModifier::ADDITIONAL_EFFECT;
  condition.m_ModifierAdditionalEffects = AdditionalEffect::DAMAGE;
  condition.m_ModifierAdditionalCombatValue = Decimal::Parse("0.2");
  condition.m_ModifierHitsAmount = 2;
  condition.m_ModifierTarget = TargetType::ALL_ENEMIES;
  skill->m_SkillCondition = condition;
  arena.world.Cast(skill, arena.caster, arena.first);
  std::vector<std::string> order;
  for (const CombatStateSnapshot& event : arena.world.Events()) {
    if (event.m_EffectType == CombatEffectType::DAMAGE) order.push_back(event.m_TargetId.value_or(""));
  }
  // The hits go round by round through all enemies rather than finishing one enemy first. Each
  // does 0.2 x 50 = 10, so two rounds leave 80 of 100.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "second"}));
  EXPECT_EQ(arena.first->m_CurHP, 80);
}

TEST(ResolveTest, AFullHealAdditionalEffectHealsByTheCastersMaximumHealth) {
  Arena arena;
  arena.mate->m_CurHP = 10;
  SkillPtr skill = std::make_shared<Skill>();
  SkillCondition condition = StrongWhen(ConditionType::ROUND_REACHED, SkillPhase::FAST_STATUS_EFFECTS, false, true, 1);
  condition.m_Modifier = ConditionModifier::ADDITIONAL_EFFECT;
  condition.m_ModifierAdditionalEffects = AdditionalEffect::FULL_HEAL;
  condition.m_ModifierHitsAmount = 1;
  condition.m_ModifierTarget = TargetType::ALLY;
  skill->m_SkillCondition = condition;
  arena.world.Cast(skill, arena.caster, arena.mate);
  // The heal is the caster's maximum of 300 on top of the 10 left. The mate's own maximum is 500,
  // so nothing is cut off and the source of the number is visible.
  EXPECT_EQ(arena.mate->m_CurHP, 310);
}

TEST(ResolveTest, AComboChargesOnceCountsAndFiresConditionPassives) {
  Arena arena;
  arena.caster->m_Tracking = std::make_shared<TrackingData>();
  arena.caster->m_Ultimate = std::make_shared<Skill>();
  arena.caster->m_Ultimate->m_UltimateCost = 10000;
  arena.caster->m_Ultimate->m_Drawable = true;
  arena.caster->m_PassiveSkill = Testing::PassiveSkill(PassiveTrigger::TRIGGER_CONDITION);
  arena.world.m_Context->SetLastElement(true, Element::FIRE);
  SkillPtr skill = DamageSkill("0", TargetType::ALL_ENEMIES, 2);
  // A free card still charges the minimum of 50, which adds to the 250 of the combo.
  skill->m_ManaCost = 0;
  skill->m_SkillCondition = StrongWhen(ConditionType::COMBO, SkillPhase::DAMAGE_1, true);
  arena.world.Cast(skill, arena.caster, arena.first);
  // STRONG is applied for each of the four hits, two on each of two enemies, while the charge, the
  // COMBOS statistic and the queued passive count the combo once per cast.
  EXPECT_EQ(arena.Strong(*arena.caster), 4);
  // ELEMENTAL_COMBO once, then SPELL_PLAYED of a free card.
  EXPECT_EQ(arena.caster->m_UltimateCharges, 250 + 50);
  EXPECT_EQ(arena.caster->m_Tracking->GetStat(TrackingStat::COMBOS), 1);
  ASSERT_EQ(arena.world.m_Context->m_CharacterPassivesToProcess.size(), 1u);
  // The trigger mark on the skill's condition is cleared after the cast; left set, it would carry
  // over into the next use of the same skill.
  EXPECT_FALSE(skill->m_SkillCondition->m_ConditionData->m_ConditionHasTriggered);
}

TEST(ResolveTest, TriggerConditionsFulfilsAnyCondition) {
  Arena arena;
  SkillPtr skill = DamageSkill("0.1", TargetType::ENEMY);
  // The caster has no shield, so the condition fails on its own in the first cast. The second cast
  // differs by TRIGGER_CONDITIONS alone.
  skill->m_SkillCondition = StrongWhen(ConditionType::HAS_SHIELD, SkillPhase::DAMAGE_1, true);
  arena.world.Cast(skill, arena.caster, arena.first);
  EXPECT_EQ(arena.Strong(*arena.caster), 0);
  arena.world.Put(*arena.caster, S::TRIGGER_CONDITIONS);
  arena.world.Cast(skill, arena.caster, arena.first);
  EXPECT_EQ(arena.Strong(*arena.caster), 1);
}

TEST(ResolveTest, DecayBitesOnCastsThatHealOrShield) {
  Arena arena;
  // The DECAY sits on an enemy that neither cast targets. A damage cast leaves it at 100, and the
  // caster's heal on itself makes it lose 7.
  arena.world.Put(*arena.first, S::DECAY, 7, "second");
  arena.world.Cast(DamageSkill("0", TargetType::ENEMY), arena.caster, arena.second);
  EXPECT_EQ(arena.first->m_CurHP, 100);
  arena.world.Cast(Testing::HealSkill("0.1", TargetType::SELF), arena.caster, nullptr);
  EXPECT_EQ(arena.first->m_CurHP, 93);
}

TEST(ResolveTest, UltimatesEmptyTheChargeAndEnemiesLeftDecideTheTripleKill) {
  Arena arena;
  arena.world.Sim()->m_AchievementData = AchievementData();
  // 10 x 50 = 500 kills both enemies of 100 health at once. No enemy is left then, which is what
  // sets m_TripleKill, although just two died.
  const SkillPtr ultimate = DamageSkill("10", TargetType::ALL_ENEMIES);
  ultimate->m_IsUltimate = true;
  arena.caster->m_Ultimate = ultimate;
  arena.caster->m_UltimateCharges = 700;
  ultimate->m_Drawable = false;
  // An ordinary cast with enemies still standing comes first, to show that the flag is not set by
  // casting alone.
  arena.world.Cast(DamageSkill("0", TargetType::ENEMY), arena.caster, arena.first);
  EXPECT_FALSE(arena.world.Sim()->m_AchievementData->m_TripleKill);
  arena.world.Cast(ultimate, arena.caster, nullptr);
  // Casting the ultimate takes all 700 charges and makes it drawable again.
  EXPECT_EQ(arena.caster->m_UltimateCharges, 0);
  EXPECT_TRUE(ultimate->m_Drawable);
  EXPECT_TRUE(arena.world.Sim()->m_AchievementData->m_TripleKill);
}

TEST(ResolveTest, LoseShieldAfterTheCast) {
  Arena arena;
  arena.caster->m_CurShield = 30;
  SkillPtr skill = DamageSkill("0.1", TargetType::ENEMY);
  skill->m_LoseShieldAfterSkill = true;
  arena.world.Cast(skill, arena.caster, arena.first);
  EXPECT_EQ(arena.caster->m_CurShield, 0);
  // The loss is the last event of the cast, recorded after the damage, so the shield is still
  // there while the skill resolves.
  EXPECT_EQ(arena.world.Events().back().m_EffectType, CombatEffectType::SHIELD_LOST);
}

}  // namespace
}  // namespace Raid
