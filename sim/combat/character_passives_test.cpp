/*
 * These tests pin down which passives act for a character, when one may fire, and how the ultimate
 * charges. Each builds an Owner, a small world with one character per side, then changes the hero
 * or a skill directly and checks the result. Calls take their arguments from the world's Args, and
 * since matching can write a target into them, cases about targets start from fresh ones. The
 * charge tests also run without a simulator, because charging follows different rules there.
 */
#include <gtest/gtest.h>

#include "sim/combat/character.h"
#include "sim/testing/combat_world.h"
#include "sim/testing/fixture_database.h"

namespace Raid {
namespace {

using Testing::CombatStatus;
using Testing::CombatWorld;
using Testing::PassiveSkill;
using Testing::WorldOptions;
using S = StatusEffectType;

// The foe is the only enemy in the world, so it is the expected answer wherever a passive looks
// for the enemy in front.
struct Owner {
  explicit Owner(WorldOptions options = {}) : world(options) {
    hero = world.Add("hero", true, CharacterStats(100, 10, 0, 0, 0));
    foe = world.Add("foe", false, CharacterStats(100, 10, 0, 0, 0));
  }
  CombatWorld world;
  CharacterPtr hero;
  CharacterPtr foe;
};

// Both the entry and its record get the id. Stacking of PASSIVE effects compares the entries' ids,
// so two statuses made with different ids stay separate although they share one behaviour.
StatusEffectData PassiveStatus(const char* id) {
  StatusEffectData status = CombatStatus(S::PASSIVE);
  status.m_Id = id;
  status.m_StatusEffect.Edit().m_Id = id;
  status.m_StatusEffect.Edit().m_PassiveBehaviourId = Testing::FixtureIds::kThornAura;
  return status;
}

// Covers the visiting order that flag numbering relies on, and that the flag vector grows and
// shrinks along with gained passives and passive status effects.
TEST(PassiveListTest, PowersThenOwnPowersThenGainedThenPassiveStatusEffects) {
  Owner owner;
  const SkillPtr boardPower = PassiveSkill(PassiveTrigger::START_OF_ROUND);
  const SkillPtr power = PassiveSkill(PassiveTrigger::START_OF_ROUND);
  owner.world.m_SimBoard->m_PowerPassives1 = {boardPower};
  // The hero is on the player side, so this power of the other side must stay out of the list; if
  // it leaked in, the size would be 6 instead of 5.
  owner.world.m_SimBoard->m_PowerPassives2 = {PassiveSkill(PassiveTrigger::END_OF_ROUND)};
  owner.hero->m_PassivePowers = {power};
  // The skill passed here is a temporary that dies with this statement, so the list can only hold
  // a clone; it is therefore checked by its trigger below, not by pointer.
  owner.hero->GainPassive(*PassiveSkill(PassiveTrigger::ON_KILL));
  const SkillCastArgs args = owner.world.Args(nullptr, owner.foe, owner.hero);
  // Two PASSIVE status effects of one behaviour but different ids stay two.
  owner.hero->AttachStatusEffect(PassiveStatus("passive_a"), true, CombatBlockSource::NONE, Decimal::Zero, args, false,
                                 false, false);
  owner.hero->AttachStatusEffect(PassiveStatus("passive_b"), true, CombatBlockSource::NONE, Decimal::Zero, args, false,
                                 false, false);
  const SkillList passives = owner.hero->GetAllPassiveSkills(owner.world.m_SimBoard.get());
  ASSERT_EQ(passives.size(), 5u);
  // Powers are shared rather than cloned, so the pointers themselves must be equal.
  EXPECT_EQ(passives[0], boardPower);
  EXPECT_EQ(passives[1], power);
  EXPECT_EQ(passives[2]->m_PassiveData->m_Trigger, PassiveTrigger::ON_KILL);
  EXPECT_EQ(passives[3]->m_SkillDefId, std::optional<std::string>(Testing::FixtureIds::kThornAura));
  EXPECT_EQ(passives[4]->m_OwnerId, std::optional<std::string>("hero"));
  // The own passive, the gained one and the two status effects.
  EXPECT_EQ(owner.hero->m_TargetedBySkillFlags.size(), 4u);
  // Index 0 is passive_a, as the status effect list holds only the two attached above. Removing it
  // drops one flag, from 4 to 3.
  owner.hero->DetachStatusEffect(0, false, CombatBlockSource::NONE, args, false);
  EXPECT_EQ(owner.hero->m_TargetedBySkillFlags.size(), 3u);
}

TEST(CanTriggerPassiveTest, TriggerFiltersAndTargets) {
  Owner owner;
  SkillPtr onPlay = PassiveSkill(PassiveTrigger::PLAY_SKILL);
  onPlay->m_PassiveData->m_ConditionData->m_TypeOfSkill = TypeOfSkill::DAMAGE;
  // A fresh skill has done no damage yet, so the DAMAGE filter rejects it until the flag is set
  // below; nothing else changes between the two checks.
  auto played = std::make_shared<Skill>();
  SkillCastArgs args = owner.world.Args(played, owner.hero, owner.foe);
  EXPECT_FALSE(
      owner.hero->CanTriggerPassive(PassiveTrigger::PLAY_SKILL, SkillPhase::UNDEFINED, nullptr, args, onPlay.get()));
  played->m_HasDoneDamage = true;
  EXPECT_TRUE(
      owner.hero->CanTriggerPassive(PassiveTrigger::PLAY_SKILL, SkillPhase::UNDEFINED, nullptr, args, onPlay.get()));
  // The skill now passes the filter, so only the differing trigger can make this fail.
  EXPECT_FALSE(owner.hero->CanTriggerPassive(PassiveTrigger::START_OF_ROUND, SkillPhase::UNDEFINED, nullptr, args,
                                             onPlay.get()));

  // A passive aimed at the enemy in front takes it as its target.
  SkillPtr inFront = PassiveSkill(PassiveTrigger::START_OF_ROUND);
  inFront->m_HasDamage = true;
  inFront->m_TargetDamage1 = TargetType::ENEMY_IN_FRONT;
  // No target is given, so the foe found in args afterwards must have been put there by the call.
  SkillCastArgs none = owner.world.Args(nullptr, nullptr, nullptr);
  EXPECT_TRUE(owner.hero->CanTriggerPassive(PassiveTrigger::START_OF_ROUND, SkillPhase::UNDEFINED, nullptr, none,
                                            inFront.get()));
  EXPECT_EQ(none.m_Target, owner.foe);
  // One that needs a target and has none does not fire.
  inFront->m_TargetDamage1 = TargetType::ENEMY;
  // The earlier args now hold the foe as target and would satisfy the check, so this case needs
  // new ones.
  SkillCastArgs empty = owner.world.Args(nullptr, nullptr, nullptr);
  EXPECT_FALSE(owner.hero->CanTriggerPassive(PassiveTrigger::START_OF_ROUND, SkillPhase::UNDEFINED, nullptr, empty,
                                             inFront.get()));

  // Status effect triggers look at visible effects of the filter only.
  SkillPtr onBuff = PassiveSkill(PassiveTrigger::ON_RECEIVE_STATUS_EFFECT);
  onBuff->m_PassiveData->m_ConditionData->m_ConditionalStatusEffectType = StatusEffectFilter::SPECIFIC;
  onBuff->m_PassiveData->m_ConditionData->m_ConditionalStatusEffect = S::STRONG;
  StatusEffectData strong = CombatStatus(S::STRONG, 1);
  EXPECT_TRUE(owner.hero->CanTriggerPassive(PassiveTrigger::ON_RECEIVE_STATUS_EFFECT, SkillPhase::UNDEFINED, &strong,
                                            args, onBuff.get()));
  // Kind and filter still match; invisibility alone turns the answer to false.
  strong.m_StatusEffect.Edit().m_IsInvisible = true;
  EXPECT_FALSE(owner.hero->CanTriggerPassive(PassiveTrigger::ON_RECEIVE_STATUS_EFFECT, SkillPhase::UNDEFINED, &strong,
                                             args, onBuff.get()));
}

TEST(GainUltimateChargeTest, OnlyWhileCharging) {
  for (const bool withSimulator : {true, false}) {
    SCOPED_TRACE(withSimulator);
    WorldOptions options;
    options.m_WithSimulator = withSimulator;
    Owner owner(options);
    owner.hero->m_Ultimate = std::make_shared<Skill>();
    owner.hero->m_Ultimate->m_UltimateCost = 120;
    // Not drawable stands for the ultimate being in the hand. With a simulator this blocks the
    // charge, without one it is ignored.
    owner.hero->m_Ultimate->m_Drawable = false;
    owner.hero->GainUltimateCharge(owner.world.Sim(), owner.world.m_SimBoard.get(), UltimateChargeEvent::ON_KILL, 0);
    // In the hand: no charge in a match, charge on the prediction board; at
    // most the cost.
    EXPECT_EQ(owner.hero->m_UltimateCharges, withSimulator ? 0 : 120);
    owner.hero->m_Ultimate->m_Drawable = true;
    // With a simulator this is the first charge that counts, from 0 to 120. Without one the
    // ultimate is already full, and the call must leave it at 120.
    owner.hero->GainUltimateCharge(owner.world.Sim(), owner.world.m_SimBoard.get(), UltimateChargeEvent::ON_KILL, 0);
    EXPECT_EQ(owner.hero->m_UltimateCharges, 120);
  }
  // A character without an ultimate has no cost to compare with, and its charge stays 0.
  Owner bare;
  bare.hero->GainUltimateCharge(bare.world.Sim(), bare.world.m_SimBoard.get(), UltimateChargeEvent::ON_KILL, 0);
  EXPECT_EQ(bare.hero->m_UltimateCharges, 0);
}

TEST(GainUltimateChargeTest, TheSumWrapsAt32BitsBeforeTheCap) {
  struct Case {
    int32_t charges;
    int32_t cost;
    int32_t manaCost;
    int32_t expected;
  };
  // The gain here is 50 for each point of manaCost. The first case adds 150 to 100 and stays under
  // the cost; the second reaches 1050 and is cut to 1000. In the last, 2500000000 less 4294967296
  // gives -1794967296, which the minimum keeps because the cap is applied after the wrap.
  const Case cases[] = {
      {100, 1000, 3, 250},
      {900, 1000, 3, 1000},
      // 2e9 + 5e8 passes the largest int and wraps below zero: under the cap.
      {2000000000, INT32_MAX, 10000000, -1794967296},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charges);
    Owner owner;
    owner.hero->m_Ultimate = std::make_shared<Skill>();
    owner.hero->m_Ultimate->m_UltimateCost = c.cost;
    owner.hero->m_Ultimate->m_Drawable = true;
    owner.hero->m_UltimateCharges = c.charges;
    owner.hero->GainUltimateCharge(owner.world.Sim(), owner.world.m_SimBoard.get(), UltimateChargeEvent::SPELL_PLAYED,
                                   c.manaCost);
    EXPECT_EQ(owner.hero->m_UltimateCharges, c.expected);
  }
}

}  // namespace
}  // namespace Raid
