/*
 * Checks when a skill may be cast and at whom, on a small board of two characters per side. A case
 * adjusts the board, takes a skill from Targeting and compares the answer of GetCastValidity,
 * IsValidTarget or CanBePlayed with the expected one. The two targeting tables build a new board
 * for each case, so effects and deaths do not carry over. The CanBePlayed table shares one board
 * and sets the life flags again each time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/testing/combat_world.h"

namespace Raid {
namespace {

using Testing::CombatWorld;
using S = StatusEffectType;
using V = SkillToPlayValidation;

// [caster, friend] against [a, b].
struct Sides {
  // The targeting test below walks the board and compares names in order, so its expected lists
  // depend on the order of these Add calls. The ENEMY_IN_FRONT cases likewise expect "a" to stand
  // opposite the caster.
  Sides() {
    caster = world.Add("caster", true, CharacterStats(100, 10, 0, 0, 0));
    mate = world.Add("friend", true, CharacterStats(100, 10, 0, 0, 0));
    a = world.Add("a", false, CharacterStats(100, 10, 0, 0, 0));
    b = world.Add("b", false, CharacterStats(100, 10, 0, 0, 0));
  }
  // Declared first and so destroyed last, after the four handles below.
  CombatWorld world;
  CharacterPtr caster;
  CharacterPtr mate;
  CharacterPtr a;
  CharacterPtr b;
};

// The target kind goes on the first damage block, with damage switched on. One use is given
// because a non-primary skill with 0 uses cannot be played, as the last test shows.
Skill Targeting(TargetType target) {
  Skill skill;
  skill.m_HasDamage = true;
  skill.m_TargetDamage1 = target;
  skill.m_UsesPerRaid = 1;
  return skill;
}

TEST(CastValidityTest, TheFirstRuleThatAppliesDecides) {
  struct Case {
    const char* what;
    std::function<void(Sides&)> setup;
    TargetType kind;
    // Both written onto the skill and passed as an argument. The trigger is read only when this is
    // true, so rows for active skills give NONE.
    bool passive;
    PassiveTrigger trigger;
    // Goes in as an argument only; neither the skill nor the caster is given focus.
    bool focus;
    int target;  // 0 none, 1 a, 2 friend
    V expected;
  };
  const auto none = [](Sides&) {};
  const Case cases[] = {
      {"valid", none, TargetType::ENEMY, false, PassiveTrigger::NONE, false, 1, V::VALID},
      {"a dead caster", [](Sides& s) { s.caster->m_IsAlive = false; }, TargetType::ENEMY, false, PassiveTrigger::NONE,
       false, 1, V::CASTER_IS_DEAD},
      {"stun before exhaust",
       [](Sides& s) {
         // EXHAUST is put on first, yet the answer is CASTER_IS_STUNNED: the order of the rules
         // decides, not the order in which the effects arrived.
         s.world.Put(*s.caster, S::EXHAUST);
         s.world.Put(*s.caster, S::STUN);
       },
       TargetType::ENEMY, false, PassiveTrigger::NONE, false, 1, V::CASTER_IS_STUNNED},
      {"exhausted", [](Sides& s) { s.world.Put(*s.caster, S::EXHAUST); }, TargetType::ENEMY, false,
       PassiveTrigger::NONE, false, 1, V::CASTER_IS_EXHAUSTED},
      {"ice block", [](Sides& s) { s.world.Put(*s.caster, S::ICE_BLOCK); }, TargetType::ENEMY, false,
       PassiveTrigger::NONE, false, 1, V::CASTER_IS_ICEBLOCK},
      {"a stunned caster's passive", [](Sides& s) { s.world.Put(*s.caster, S::STUN); }, TargetType::ENEMY, true,
       PassiveTrigger::START_OF_ROUND, false, 1, V::VALID},
      {"an ON_DEATH passive of a dead caster", [](Sides& s) { s.caster->m_IsAlive = false; }, TargetType::ENEMY, true,
       PassiveTrigger::ON_DEATH, false, 1, V::VALID},
      {"another passive of a dead caster", [](Sides& s) { s.caster->m_IsAlive = false; }, TargetType::ENEMY, true,
       PassiveTrigger::START_OF_ROUND, false, 1, V::CASTER_IS_DEAD},
      {"no target", none, TargetType::ENEMY, false, PassiveTrigger::NONE, false, 0, V::INVALID_TARGET},
      {"a dead target", [](Sides& s) { s.a->m_IsAlive = false; }, TargetType::ENEMY, false, PassiveTrigger::NONE, false,
       1, V::TARGET_IS_DEAD},
      {"every enemy invisible",
       [](Sides& s) {
         // Both enemies have to be hidden for the refusal. With only one of them invisible, the
         // targeting test below still accepts either.
         s.world.Put(*s.a, S::INVISIBILITY);
         s.world.Put(*s.b, S::INVISIBILITY);
       },
       TargetType::ENEMY, false, PassiveTrigger::NONE, false, 1, V::INVALID_TARGET},
      {"every enemy invisible, with focus",
       [](Sides& s) {
         // The same board as in the case before; the focus argument alone turns INVALID_TARGET
         // into VALID.
         s.world.Put(*s.a, S::INVISIBILITY);
         s.world.Put(*s.b, S::INVISIBILITY);
       },
       TargetType::ENEMY, false, PassiveTrigger::NONE, true, 1, V::VALID},
      {"a random enemy skill with every enemy invisible, even with focus",
       [](Sides& s) {
         // Focus does not help a random pick. The null target is not the reason for the refusal,
         // since the next case passes null too and is valid once "b" can be seen.
         s.world.Put(*s.a, S::INVISIBILITY);
         s.world.Put(*s.b, S::INVISIBILITY);
       },
       TargetType::RANDOM_ENEMY, false, PassiveTrigger::NONE, true, 0, V::INVALID_TARGET},
      {"a random enemy skill with one visible enemy ignores the target",
       [](Sides& s) { s.world.Put(*s.a, S::INVISIBILITY); }, TargetType::RANDOM_ENEMY, false, PassiveTrigger::NONE,
       false, 0, V::VALID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sides sides;
    c.setup(sides);
    Skill skill = Targeting(c.kind);
    if (c.passive) {
      skill.m_IsPassive = true;
      // Assigned before the trigger is set, so that the arrow on the next line has an object to
      // write to.
      skill.m_PassiveData = PassiveData();
      skill.m_PassiveData->m_Trigger = c.trigger;
    }
    // A borrowed pointer into this case's board; null stands for a cast without a target.
    const Character* target = c.target == 1 ? sides.a.get() : (c.target == 2 ? sides.mate.get() : nullptr);
    EXPECT_EQ(
        skill.GetCastValidity(c.passive, c.focus, sides.caster.get(), target, sides.world.m_Board, sides.world.Sim()),
        c.expected);
  }
}

TEST(ValidTargetTest, SidesTauntInvisibilityAndFocus) {
  struct Case {
    const char* what;
    TargetType kind;
    // Pairs of a character's id and the effect to put on it.
    std::vector<std::pair<std::string, S>> effects;
    // Separate from the FOCUS status effect: one case puts that on the caster, leaves this false
    // and still gets past the taunt.
    bool focus;
    std::vector<std::string> valid;
  };
  const Case cases[] = {
      {"enemies", TargetType::ENEMY, {}, false, {"a", "b"}},
      {"a taunter alone without focus", TargetType::ENEMY, {{"a", S::TAUNT}}, false, {"a"}},
      {"both with focus", TargetType::ENEMY, {{"a", S::TAUNT}}, true, {"a", "b"}},
      {"an invisible enemy beside a visible one", TargetType::ENEMY, {{"a", S::INVISIBILITY}}, false, {"a", "b"}},
      {"all invisible", TargetType::ENEMY, {{"a", S::INVISIBILITY}, {"b", S::INVISIBILITY}}, false, {}},
      {"a focus status effect", TargetType::ENEMY, {{"caster", S::FOCUS}, {"a", S::TAUNT}}, false, {"a", "b"}},
      {"allies, the caster included", TargetType::ALLY, {}, false, {"caster", "friend"}},
      {"other allies only", TargetType::OTHER_ALLY, {}, false, {"friend"}},
      {"self and ally never names the caster", TargetType::SELF_AND_ALLY, {}, false, {"friend"}},
      {"the enemy in front only", TargetType::ENEMY_IN_FRONT, {}, false, {"a"}},
      {"the enemy in front when another taunts", TargetType::ENEMY_IN_FRONT, {{"b", S::TAUNT}}, false, {}},
      {"no selectable target: anybody", TargetType::ALL, {}, false, {"caster", "friend", "a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sides sides;
    for (const auto& [id, kind] : c.effects) {
      for (const CharacterPtr& character : sides.world.m_Board) {
        // An id that matches nobody puts nothing on, so a misspelt one would run the case without
        // its effect.
        if (character->m_Id == id) sides.world.Put(*character, kind);
      }
    }
    const Skill skill = Targeting(c.kind);
    std::vector<std::string> valid;
    // Everybody is offered as a candidate, the caster included, so a side that should be excluded
    // shows up as an extra name.
    for (const CharacterPtr& candidate : sides.world.m_Board) {
      if (skill.IsValidTarget(sides.caster, candidate, sides.world.m_Board, sides.world.Sim(), c.focus, false)) {
        valid.push_back(candidate->m_Id);
      }
    }
    EXPECT_EQ(valid, c.valid);
  }
}

// The taunt on "a" would rule out "b", as in the table above, but the caster's DURING_PLAY_SKILL
// passive grants focus although the argument is false.
TEST(ValidTargetTest, AFocusPassiveCountsWhenItWouldTrigger) {
  Sides sides;
  sides.world.Put(*sides.a, S::TAUNT);
  sides.caster->m_PassiveSkill = Testing::PassiveSkill(PassiveTrigger::DURING_PLAY_SKILL, PassiveEffect::FOCUS);
  const Skill skill = Targeting(TargetType::ENEMY);
  EXPECT_TRUE(skill.IsValidTarget(sides.caster, sides.b, sides.world.m_Board, sides.world.Sim(), false, false));
  // Dead candidates only when allowed.
  sides.b->m_IsAlive = false;
  // Focus is true in this call and the next, so the taunt cannot explain the refusal; only the
  // last argument differs.
  EXPECT_FALSE(skill.IsValidTarget(sides.caster, sides.b, sides.world.m_Board, sides.world.Sim(), true, false));
  EXPECT_TRUE(skill.IsValidTarget(sides.caster, sides.b, sides.world.m_Board, sides.world.Sim(), true, true));
}

TEST(CanBePlayedTest, CooldownUsesAndTargets) {
  Sides sides;
  struct Case {
    // A primary skill is playable with cooldown 3 and 0 uses, but it too needs a living enemy.
    bool primary;
    int32_t cooldown;
    int32_t uses;
    bool enemiesAlive;
    bool playable;
  };
  const Case cases[] = {
      {false, 0, 1, true, true}, {false, 1, 1, true, false}, {false, 0, 0, true, false},
      {true, 3, 0, true, true},  {true, 3, 0, false, false},
  };
  for (const Case& c : cases) {
    Skill skill = Targeting(TargetType::ENEMY);
    skill.m_IsPrimary = c.primary;
    skill.m_CooldownTurns = c.cooldown;
    skill.m_UsesPerRaid = c.uses;
    // Sets both enemies each time, so a case does not depend on whether the one before left them
    // dead.
    sides.a->m_IsAlive = sides.b->m_IsAlive = c.enemiesAlive;
    // On failure the four inputs are printed run together: the second case reads 0111 and the
    // fourth 1301.
    EXPECT_EQ(skill.CanBePlayed(sides.caster, sides.world.m_Board, sides.world.m_Board, sides.world.Sim()), c.playable)
        << c.primary << c.cooldown << c.uses << c.enemiesAlive;
  }
}

}  // namespace
}  // namespace Raid
