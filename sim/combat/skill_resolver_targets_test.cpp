/*
 * Checks which characters a cast reaches and how many random numbers that costs. Lineup sets up a
 * small board of two against three; the redirection tests call RedirectTarget on it directly, and
 * the set tests ask GetTargetSet. Tests that need several phases or fired passives run a whole
 * cast through the world and read health, the context and the simulator afterwards. Random results
 * are compared with a list of possible targets, so the tests do not depend on a particular draw.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "sim/combat/character.h"
#include "sim/combat/skill_resolver.h"
#include "sim/testing/combat_world.h"

namespace Raid {
namespace {

using Testing::CombatWorld;
using Testing::DamageSkill;
using Testing::WorldOptions;
using S = StatusEffectType;

// [caster, ally] against [first, second, third].
struct Lineup {
  // The order of the Add calls is the board order, and the expected neighbours and lists below
  // rely on it. Each character has 100 health, and only the caster has attack, so a damage value
  // of 1 takes 50.
  explicit Lineup(WorldOptions options = {}) : world(options) {
    caster = world.Add("caster", true, CharacterStats(100, 50, 0, 100, 0));
    ally = world.Add("ally", true, CharacterStats(100, 0, 0, 0, 0));
    first = world.Add("first", false, CharacterStats(100, 0, 0, 0, 0));
    second = world.Add("second", false, CharacterStats(100, 0, 0, 0, 0));
    third = world.Add("third", false, CharacterStats(100, 0, 0, 0, 0));
  }
  RetargetValidation Redirect(CharacterPtr& target, TargetType kind = TargetType::ENEMY, bool focus = false) {
    SkillResolver resolver(world.Args(DamageSkill("1", kind), caster, target));
    // Every call starts with an open lock, so one call cannot influence the next. Going past
    // RedirectPhaseTarget also means that nothing is stored in the simulator's
    // m_RetargetValidation.
    bool lock = false;
    return resolver.RedirectTarget(target, lock, focus, kind == TargetType::ALLY);
  }
  CombatWorld world;
  CharacterPtr caster;
  CharacterPtr ally;
  CharacterPtr first;
  CharacterPtr second;
  CharacterPtr third;
};

TEST(RedirectTargetTest, TauntDizzinessAndInvisibility) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, S>> effects;
    std::string chosen;
    RetargetValidation result;
    // Every id the cast may end on. One entry means the outcome is fixed; several mean a draw
    // whose winner the test leaves open.
    std::vector<std::string> possible;
    // Random numbers used: 0 for a pool of one and 1 for a larger pool, however many candidates it
    // has.
    std::size_t draws;
  };
  const Case cases[] = {
      {"nothing to redirect", {}, "first", RetargetValidation::UNCHANGED, {"first"}, 0},
      {"a taunter draws the attack", {{"second", S::TAUNT}}, "first", RetargetValidation::TAUNT, {"second"}, 0},
      {"a taunting target keeps it",
       {{"first", S::TAUNT}, {"second", S::TAUNT}},
       "first",
       RetargetValidation::UNCHANGED,
       {"first"},
       0},
      {"dizzy with one taunter: TAUNT",
       {{"caster", S::DIZZY}, {"third", S::TAUNT}},
       "first",
       RetargetValidation::TAUNT,
       {"third"},
       0},
      {"dizzy with two taunters: DIZZY and a draw",
       {{"caster", S::DIZZY}, {"second", S::TAUNT}, {"third", S::TAUNT}},
       "first",
       RetargetValidation::DIZZY,
       {"second", "third"},
       1},
      {"an invisible target: another visible enemy",
       {{"first", S::INVISIBILITY}},
       "first",
       RetargetValidation::STEALTH,
       {"second", "third"},
       1},
      {"all invisible: drawn among them",
       {{"first", S::INVISIBILITY}, {"second", S::INVISIBILITY}, {"third", S::INVISIBILITY}},
       "first",
       RetargetValidation::STEALTH,
       {"first", "second", "third"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lineup lineup;
    for (const auto& [id, kind] : c.effects) {
      for (const CharacterPtr& character : lineup.world.m_Board) {
        if (character->m_Id == id) lineup.world.Put(*character, kind);
      }
    }
    CharacterPtr target;
    for (const CharacterPtr& character : lineup.world.m_Board) {
      if (character->m_Id == c.chosen) target = character;
    }
    const RetargetValidation result = lineup.Redirect(target);
    ASSERT_TRUE(target);
    // A draw that lands back on the chosen target reports no change.
    if (result != RetargetValidation::UNCHANGED || c.result == RetargetValidation::UNCHANGED) {
      EXPECT_EQ(result, c.result);
    } else {
      EXPECT_EQ(target->m_Id, c.chosen);
    }
    EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), target->m_Id), c.possible.end()) << target->m_Id;
    // Guards the determinism of a match: an extra draw for an obvious choice would leave the
    // target right but shift all later random results.
    EXPECT_EQ(lineup.world.MatchRandom().m_Draws.size(), c.draws);
  }
}

TEST(RedirectTargetTest, FocusLocksAndAlliesNeverTaunt) {
  Lineup lineup;
  lineup.world.Put(*lineup.second, S::TAUNT);
  CharacterPtr target = lineup.first;
  // The focus argument is settled before the board is searched, so the taunting second enemy is
  // not considered.
  EXPECT_EQ(lineup.Redirect(target, TargetType::ENEMY, true), RetargetValidation::UNCHANGED);
  EXPECT_EQ(target, lineup.first);
  // TAUNT counts only on the opposing side. The caster, aiming at itself as an ALLY target, is not
  // pulled to its taunting mate.
  lineup.world.Put(*lineup.ally, S::TAUNT);
  target = lineup.caster;
  EXPECT_EQ(lineup.Redirect(target, TargetType::ALLY), RetargetValidation::UNCHANGED);
  EXPECT_EQ(target, lineup.caster);
}

TEST(RedirectTargetTest, WithoutGeneratorTwoCandidatesLeaveNoTarget) {
  WorldOptions options;
  // Without a simulator there is no generator to draw from. The invisible target leaves two
  // visible enemies, so a draw is needed, and the target ends up null while the reason is still
  // STEALTH.
  options.m_WithSimulator = false;
  Lineup lineup(options);
  lineup.world.Put(*lineup.first, S::INVISIBILITY);
  CharacterPtr target = lineup.first;
  EXPECT_EQ(lineup.Redirect(target), RetargetValidation::STEALTH);
  EXPECT_EQ(target, nullptr);
}

TEST(TargetChoiceTest, TheFirstRedirectionLocksTheCast) {
  Lineup lineup;
  lineup.world.Put(*lineup.second, S::TAUNT);
  SkillPtr skill = DamageSkill("1", TargetType::ENEMY);
  // Two damage phases of 50 each: both must hit the first enemy to bring its 100 health to 0. Had
  // either followed the TAUNT, the second enemy would have lost 50.
  skill->m_HasSecondDamage = true;
  skill->m_Damage2 = Decimal::One;
  skill->m_HitsAmountDamage2 = 1;
  skill->m_TargetDamage2 = TargetType::ENEMY;
  skill->m_HasFocus = true;
  lineup.world.Cast(skill, lineup.caster, lineup.first);
  // Focus keeps the target for both phases.
  EXPECT_EQ(lineup.first->m_CurHP, 0);
  EXPECT_EQ(lineup.second->m_CurHP, 100);
  // The lock belongs to one cast and is open again once it is over.
  EXPECT_FALSE(lineup.world.m_Context->m_SelectedTargetLocked);
  EXPECT_EQ(lineup.world.Sim()->m_RetargetValidation, RetargetValidation::UNCHANGED);
}

TEST(TargetSetTest, HealthTieBreaks) {
  Lineup lineup;
  // Everybody stands at 100 current health, so the maximum alone decides. Among the allies 100 of
  // 500 beats 100 of 300.
  lineup.caster->m_Health = 300;
  lineup.caster->m_CurHP = 100;
  lineup.ally->m_Health = 500;
  lineup.ally->m_CurHP = 100;
  lineup.first->m_Health = 500;
  lineup.first->m_CurHP = 100;
  lineup.second->m_Health = 300;
  lineup.second->m_CurHP = 100;
  lineup.third->m_CurHP = 100;
  SkillResolver resolver(lineup.world.Args(DamageSkill("1", TargetType::ENEMY), lineup.caster, nullptr));
  SkillResolver::RandomPicks picks;
  EXPECT_EQ(resolver.GetTargetSet(TargetType::LOWEST_HEALTH_ALLY, nullptr, picks, false), (CharacterList{lineup.ally}));
  EXPECT_EQ(resolver.GetTargetSet(TargetType::LOWEST_HEALTH_ENEMY, nullptr, picks, false),
            (CharacterList{lineup.third}));  // 100 of 100 beats 100 of 300
  EXPECT_EQ(resolver.GetTargetSet(TargetType::HIGHEST_HEALTH_ENEMY, nullptr, picks, false),
            (CharacterList{lineup.first}));
  // A taunter wins without focus whatever its health.
  lineup.world.Put(*lineup.second, S::TAUNT);
  // The second enemy has 300 maximum health against 500 of the first and would lose the tie, but
  // TAUNT is compared before health.
  EXPECT_EQ(resolver.GetTargetSet(TargetType::HIGHEST_HEALTH_ENEMY, nullptr, picks, false),
            (CharacterList{lineup.second}));
}

TEST(TargetSetTest, KindsAndTheirLists) {
  Lineup lineup;
  // A dead enemy at the end of the board shows which kinds filter by life: it is missing from
  // ALL_ENEMIES, from ALL_OTHERS and from the neighbours of the second enemy.
  lineup.third->m_IsAlive = false;
  SkillResolver resolver(lineup.world.Args(DamageSkill("1", TargetType::ENEMY), lineup.caster, lineup.second));
  SkillResolver::RandomPicks picks;
  const auto set = [&](TargetType kind, const CharacterPtr& target) {
    return resolver.GetTargetSet(kind, target, picks, false);
  };
  // The caster as its own target is listed twice, since this kind does not compare the two.
  EXPECT_EQ(set(TargetType::SELF_AND_ALLY, lineup.caster), (CharacterList{lineup.caster, lineup.caster}));
  EXPECT_EQ(set(TargetType::ALL_ENEMIES, nullptr), (CharacterList{lineup.first, lineup.second}));
  EXPECT_EQ(set(TargetType::ALL_OTHERS, nullptr), (CharacterList{lineup.ally, lineup.first, lineup.second}));
  EXPECT_EQ(set(TargetType::ADJACENT_ENEMIES, lineup.second), (CharacterList{lineup.first}));
  EXPECT_EQ(set(TargetType::ADJACENT_ALLIES, nullptr), (CharacterList{lineup.ally}));
  EXPECT_EQ(set(TargetType::OTHER_ALLY, lineup.caster), CharacterList());
  EXPECT_EQ(set(TargetType::ENEMY, nullptr), CharacterList());
  // A value that no case handles gives an empty set, even with a living target.
  EXPECT_EQ(set(static_cast<TargetType>(19), lineup.first), CharacterList());
}

std::string Name(const char* prefix, int32_t index) {
  // Sixteen bytes hold a one-letter prefix, the longest int32_t of 11 characters and the
  // terminator; snprintf would cut anything longer.
  char text[16];
  std::snprintf(text, sizeof(text), "%s%d", prefix, static_cast<int>(index));
  return text;
}

TEST(EnemyInFrontTest, PositionsFaceTheOtherSide) {
  struct Case {
    int32_t allies;
    int32_t enemies;
    int32_t ally;
    int32_t facing;  // -1: nobody
  };
  // The rows read allies, enemies, asking ally, faced enemy. In {2, 3, 1, 2} the second of two
  // allies faces the last of three enemies; in {3, 2, 1, -1} the middle one faces nobody; four
  // enemies match no layout.
  const Case cases[] = {
      {2, 3, 0, 0},  {2, 3, 1, 2}, {1, 3, 0, 1}, {3, 3, 1, 1},  {3, 2, 0, 0},
      {3, 2, 1, -1}, {3, 2, 2, 1}, {3, 1, 2, 0}, {2, 4, 0, -1},
  };
  for (const Case& c : cases) {
    char trace[48];
    std::snprintf(trace, sizeof(trace), "%d v %d, ally %d", static_cast<int>(c.allies), static_cast<int>(c.enemies),
                  static_cast<int>(c.ally));
    SCOPED_TRACE(trace);
    CombatWorld world;
    CharacterList allies;
    CharacterList enemies;
    // The allies are added first, so an ally's index is its board place and also its position
    // modulo 3.
    for (int32_t i = 0; i < c.allies; ++i) allies.push_back(world.Add(Name("a", i), true, {}));
    for (int32_t i = 0; i < c.enemies; ++i) enemies.push_back(world.Add(Name("e", i), false, {}));
    const CharacterPtr facing =
        SkillResolver::GetEnemyInFront(*allies[static_cast<std::size_t>(c.ally)], world.m_Board);
    EXPECT_EQ(facing, c.facing < 0 ? nullptr : enemies[static_cast<std::size_t>(c.facing)]);
  }
}

TEST(TargetedBySkillTest, APassiveFiresOncePerSkill) {
  Lineup lineup;
  lineup.first->m_PassiveSkill = Testing::PassiveSkill(PassiveTrigger::TARGETED_BY_SKILL);
  SkillPtr skill = DamageSkill("0.1", TargetType::ENEMY, 3);
  // The first enemy is reached by three hits of one phase and again by the second phase, yet its
  // passive is queued once. At 5 damage a hit it loses 20 per cast and survives both.
  skill->m_HasSecondDamage = true;
  skill->m_Damage2 = Decimal::Parse("0.1");
  skill->m_HitsAmountDamage2 = 1;
  skill->m_TargetDamage2 = TargetType::ALL_ENEMIES;
  lineup.world.Cast(skill, lineup.caster, lineup.first);
  EXPECT_EQ(lineup.world.m_Context->m_CharacterPassivesToProcess.size(), 1u);
  lineup.world.Cast(skill, lineup.caster, lineup.first);
  // The queue is not emptied between casts, so the counts add up: each new cast may queue the
  // passive once more.
  EXPECT_EQ(lineup.world.m_Context->m_CharacterPassivesToProcess.size(), 2u);
  // An ally is reached by healing, not by damage.
  lineup.ally->m_PassiveSkill = Testing::PassiveSkill(PassiveTrigger::TARGETED_BY_SKILL);
  // Targets of both sides are reached, but a damage phase fires the enemy's passive alone, and the
  // heal below fires the ally's alone. Each cast therefore adds one.
  lineup.world.Cast(DamageSkill("0.1", TargetType::ALL), lineup.caster, nullptr);
  EXPECT_EQ(lineup.world.m_Context->m_CharacterPassivesToProcess.size(), 3u);
  lineup.world.Cast(Testing::HealSkill("0.1", TargetType::ALL), lineup.caster, nullptr);
  EXPECT_EQ(lineup.world.m_Context->m_CharacterPassivesToProcess.size(), 4u);
}

}  // namespace
}  // namespace Raid
