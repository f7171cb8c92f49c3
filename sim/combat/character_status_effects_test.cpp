/*
 * Checks how a character takes on, loses, reports and suffers from status effects. Every test but
 * the pure Decimal one builds a Pair, a caster and a target on opposite sides of one small world.
 * Attach runs the real AttachStatusEffect with its rules for blocking, stacking and scaling, while
 * world.Put seeds an entry as the starting state. Results are read from the target's entries and
 * health, from the world's events and from the queue of passives waiting to run. Events pile up
 * within a world, so each table row that touches a character builds its own Pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "sim/combat/character.h"
#include "sim/testing/combat_world.h"

namespace Raid {
namespace {

using Testing::CombatStatus;
using Testing::CombatWorld;
using S = StatusEffectType;

// The caster's stats are the numbers behind the scaling table further down: attack 20 and support
// 40. The target's 100 health is the start of each damage sum in the tests.
struct Pair {
  Pair() {
    caster = world.Add("caster", true, CharacterStats(100, 20, 40, 0, 0), Element::FIRE);
    target = world.Add("target", false, CharacterStats(100, 10, 10, 0, 0));
  }
  // Scaling is skipped by default, so an amount lands as written and the tests can use small round
  // numbers. No cast skill is passed; a test that needs one, or another caster, calls
  // AttachStatusEffect directly.
  void Attach(const StatusEffectData& status, bool skipScaling = true, Decimal extra = Decimal::Zero) {
    target->AttachStatusEffect(status, skipScaling, CombatBlockSource::MAIN_BLOCK, extra,
                               world.Args(nullptr, caster, target), false, false, false);
  }
  // Counts entries, not amounts: two stacks of one kind give 2 here, while GetStatusEffectAmount
  // adds them up into one number. That difference is how the tests tell stacking from lying side
  // by side.
  int32_t CountOf(S kind) const {
    int32_t count = 0;
    for (const StatusEffectData& entry : target->m_AttachedStatusEffects) {
      if (entry.m_StatusEffect->m_Effect == kind) ++count;
    }
    return count;
  }
  CombatWorld world;
  CharacterPtr caster;
  CharacterPtr target;
};

// The guarantee belongs to the single application, the expiration to the effect's record, which is
// changed through Edit(). Both decide the outcome of an attach: the guarantee whether it gets past
// a block, the expiration whether it joins an existing stack.
StatusEffectData Status(S kind, int32_t amount, bool guaranteed, Expiration expiration = Expiration::NEVER) {
  StatusEffectData status = CombatStatus(kind, amount);
  status.m_IsGuaranteed = guaranteed;
  status.m_StatusEffect.Edit().m_Expiration = expiration;
  return status;
}

TEST(AttachStatusEffectTest, NothingWhenTheAmountComesToZeroOrLess) {
  Pair pair;
  // The passive would be queued by a received effect, so the empty queue below shows that nothing
  // was received, not merely that nobody was listening.
  pair.target->m_PassiveSkill = Testing::PassiveSkill(PassiveTrigger::ON_RECEIVE_STATUS_EFFECT);
  // The extra amount is added before the check: 3 + (-3) = 0. The attach then ends without an
  // entry, an event or a passive, unlike a blocked one, which does leave an event.
  pair.Attach(Status(S::POISON, 3, true), true, Decimal(-3));
  EXPECT_TRUE(pair.target->m_AttachedStatusEffects.empty());
  EXPECT_TRUE(pair.world.Events().empty());
  EXPECT_TRUE(pair.world.m_Context->m_CharacterPassivesToProcess.empty());
}

TEST(AttachStatusEffectTest, StacksOnlyWithTheSameExpiration) {
  Pair pair;
  const CharacterPtr other = pair.world.Add("other", true, CharacterStats(100, 0, 0, 0, 0), Element::WATER);
  pair.Attach(Status(S::POISON, 3, true));
  // A second caster of another element applies the same kind with the same expiration. The amounts
  // add up, 3 + 4 = 7, and the stack takes its caster and element from the newest application.
  pair.target->AttachStatusEffect(Status(S::POISON, 4, false), true, CombatBlockSource::MAIN_BLOCK, Decimal::Zero,
                                  pair.world.Args(nullptr, other, pair.target), false, false, false);
  ASSERT_EQ(pair.CountOf(S::POISON), 1);
  // This reference points into the target's entries, so it is read only before the next Attach
  // adds one.
  const StatusEffectData& stack = pair.target->m_AttachedStatusEffects.front();
  EXPECT_EQ(stack.m_Amount, Decimal(7));
  EXPECT_EQ(stack.m_CasterId, std::optional<std::string>("other"));
  EXPECT_EQ(stack.m_Element, Element::WATER);
  // Differing guarantees make the stack guaranteed.
  EXPECT_TRUE(stack.m_IsGuaranteed);

  // Another expiration opens a second entry, since one stack could not run out at two different
  // times. The amount query still sums over both: 7 + 2 = 9.
  pair.Attach(Status(S::POISON, 2, true, Expiration::END_OF_ROUND));
  EXPECT_EQ(pair.CountOf(S::POISON), 2);
  EXPECT_EQ(pair.target->GetStatusEffectAmount(S::POISON), Decimal(9));
}

TEST(AttachStatusEffectTest, BlockingAndMutualExclusion) {
  // An effect the target already has before the attach under test.
  struct Held {
    S kind;
    bool guaranteed;
  };
  // The kind being attached is never among the held ones, so finding it afterwards can only mean
  // that the attach went through. The removed list names the held effects that must be gone by
  // then.
  struct Case {
    const char* what;
    std::vector<Held> held;
    S kind;
    bool guaranteed;
    // Selects two expectations at once: whether the kind is present, and whether the last event
    // reads GAINED or BLOCKED.
    bool attached;
    std::vector<S> removed;
  };
  // Where two kinds exclude each other, the guarantee decides. A plain newcomer is stopped by a
  // guaranteed holder, a guaranteed newcomer replaces a plain holder, and at equal guarantee the
  // newcomer wins, as with TAUNT over a plain INVISIBILITY and INVISIBILITY over a guaranteed
  // TAUNT. ICE_BLOCK as the holder also stops unrelated kinds: a plain one those without a
  // guarantee, a guaranteed one even those with it.
  const Case cases[] = {
      {"BLOCK_DEBUFFS stops a debuff", {{S::BLOCK_DEBUFFS, false}}, S::POISON, false, false, {}},
      {"a guaranteed debuff passes BLOCK_DEBUFFS", {{S::BLOCK_DEBUFFS, false}}, S::POISON, true, true, {}},
      {"BLOCK_DEBUFFS lets a buff through", {{S::BLOCK_DEBUFFS, false}}, S::STRONG, false, true, {}},
      {"BLOCK_BUFFS stops a buff", {{S::BLOCK_BUFFS, false}}, S::STRONG, false, false, {}},
      {"an ICE_BLOCK stops what is not guaranteed", {{S::ICE_BLOCK, false}}, S::STRONG, false, false, {}},
      {"a guaranteed effect passes an ICE_BLOCK", {{S::ICE_BLOCK, false}}, S::POISON, true, true, {}},
      {"a guaranteed ICE_BLOCK stops everything", {{S::ICE_BLOCK, true}}, S::POISON, true, false, {}},
      {"a guaranteed INVISIBILITY stops a TAUNT", {{S::INVISIBILITY, true}}, S::TAUNT, false, false, {}},
      {"a TAUNT replaces an INVISIBILITY", {{S::INVISIBILITY, false}}, S::TAUNT, false, true, {S::INVISIBILITY}},
      {"an INVISIBILITY replaces a TAUNT of equal guarantee",
       {{S::TAUNT, true}},
       S::INVISIBILITY,
       true,
       true,
       {S::TAUNT}},
      {"an ICE_BLOCK replaces TAUNT and SACRIFICE",
       {{S::TAUNT, true}, {S::SACRIFICE, true}},
       S::ICE_BLOCK,
       true,
       true,
       {S::TAUNT, S::SACRIFICE}},
      {"a guaranteed TAUNT stops a plain ICE_BLOCK", {{S::TAUNT, true}}, S::ICE_BLOCK, false, false, {}},
      {"a guaranteed SACRIFICE replaces a plain ICE_BLOCK",
       {{S::ICE_BLOCK, false}},
       S::SACRIFICE,
       true,
       true,
       {S::ICE_BLOCK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pair pair;
    // Put returns the new entry by reference, which lets the guarantee be set in place.
    for (const Held& held : c.held) pair.world.Put(*pair.target, held.kind).m_IsGuaranteed = held.guaranteed;
    pair.Attach(Status(c.kind, 1, c.guaranteed));
    EXPECT_EQ(pair.target->HasStatusEffect(c.kind), c.attached);
    for (const S kind : c.removed) EXPECT_FALSE(pair.target->HasStatusEffect(kind));
    // Only the last event is checked, because replacing a held effect may report its removal too;
    // the newcomer's own GAINED or BLOCKED has to come after that.
    const CombatStateSnapshot& last = pair.world.Events().back();
    EXPECT_EQ(last.m_StatusEffectContext, c.attached ? StatusEffectContext::GAINED : StatusEffectContext::BLOCKED);
  }
}

TEST(AttachStatusEffectTest, ReceivingFiresPassivesOfTheReceiver) {
  Pair pair;
  pair.target->m_PassiveSkill = Testing::PassiveSkill(PassiveTrigger::ON_RECEIVE_STATUS_EFFECT);
  // Narrows the trigger to buffs, so the debuff POISON must queue nothing and STRONG exactly one
  // entry.
  pair.target->m_PassiveSkill->m_PassiveData->m_ConditionData->m_ConditionalStatusEffectType = StatusEffectFilter::BUFF;
  pair.Attach(Status(S::POISON, 3, true));
  EXPECT_TRUE(pair.world.m_Context->m_CharacterPassivesToProcess.empty());
  pair.Attach(Status(S::STRONG, 3, true));
  // An ASSERT rather than an EXPECT, so that the test stops before dequeuing from an empty queue.
  ASSERT_EQ(pair.world.m_Context->m_CharacterPassivesToProcess.size(), 1u);
  const PassiveSkillData entry = pair.world.m_Context->DequeuePassive();
  EXPECT_EQ(entry.m_Caster, pair.target);
  // Aimed at the character whose action caused it.
  EXPECT_EQ(entry.m_Target, pair.caster);
}

TEST(AttachStatusEffectTest, TheTargetedExpirationRunsAlsoWhenBlocked) {
  Pair pair;
  pair.world.Put(*pair.target, S::BLOCK_DEBUFFS);
  // This buff lasts until its holder is targeted by a debuff. Being targeted is enough: the POISON
  // below has no guarantee and is stopped by BLOCK_DEBUFFS, yet STRONG is still used up.
  pair.world.Put(*pair.target, S::STRONG, 5, "", Expiration::TARGETED_BY_DEBUFF);
  pair.Attach(Status(S::POISON, 3, false));
  EXPECT_FALSE(pair.target->HasStatusEffect(S::POISON));
  EXPECT_FALSE(pair.target->HasStatusEffect(S::STRONG));
}

TEST(AttachStatusEffectTest, ABossIsFearlessOfSilenceUntilRest) {
  Pair pair;
  pair.target->m_BossIdName = BossIdName::BOSS_SPAWN_LEVIATAS;
  // Even a guaranteed SILENCE fails here, so the boss's refusal does not hang on the guarantee. In
  // place of the effect, a single event carries the text to show.
  pair.Attach(Status(S::SILENCE, 0, true, Expiration::REST));
  EXPECT_FALSE(pair.target->HasStatusEffect(S::SILENCE));
  ASSERT_EQ(pair.world.Events().size(), 1u);
  EXPECT_EQ(pair.world.Events()[0].m_CustomText, std::optional<std::string>("fearless"));
  // Only the expiration differs from the first attempt, so it is the lasting REST silence that is
  // refused. An amount of 0 does not stop SILENCE from attaching, whereas a POISON that came to 0
  // in the first test was dropped.
  pair.Attach(Status(S::SILENCE, 0, true, Expiration::END_OF_ROUND));
  EXPECT_TRUE(pair.target->HasStatusEffect(S::SILENCE));
}

TEST(AttachStatusEffectTest, AmountsScaleWithTheCastersStats) {
  // Each row attaches a POISON of amount 2 with scaling switched on and compares the amount that
  // arrives.
  struct Case {
    const char* what;
    StatusEffectRecord::ScalingStat scaling;
    // Percentages held by the caster are summed before they are applied. STRONG 25 and WEAK 10
    // make +15%, so 2 x 20 = 40 becomes 40 + 6 = 46; applied one after the other they would give
    // 40 x 1.25 x 0.9 = 45. INCREASE_STATUS 10 and INCREASE_DEBUFFS 40 make 50% in the same way.
    std::vector<std::pair<S, int32_t>> casterEffects;
    // The INCREASE effects count only when the attach comes from a cast skill. A default Skill
    // will do, as its presence is what matters.
    bool withSkill;
    const char* expected;
  };
  // Caster: attack 20, support 40, no stat changes.
  const Case cases[] = {
      {"ATTACK: amount x base attack", StatusEffectRecord::ScalingStat::ATTACK, {}, false, "40"},
      {"ATTACK with STRONG 25 and WEAK 10",
       StatusEffectRecord::ScalingStat::ATTACK,
       {{S::STRONG, 25}, {S::WEAK, 10}},
       false,
       "46"},
      {"SUPPORT: amount x base support", StatusEffectRecord::ScalingStat::SUPPORT, {}, false, "80"},
      {"SUPPORT with INFUSION 15: 80 + 12", StatusEffectRecord::ScalingStat::SUPPORT, {{S::INFUSION, 15}}, false, "92"},
      {"INCREASE_STATUS and INCREASE_DEBUFFS need a cast skill",
       StatusEffectRecord::ScalingStat::NONE,
       {{S::INCREASE_STATUS, 10}, {S::INCREASE_DEBUFFS, 40}},
       false,
       "2"},
      {"... with one: 2 + 2 x 50 / 100",
       StatusEffectRecord::ScalingStat::NONE,
       {{S::INCREASE_STATUS, 10}, {S::INCREASE_DEBUFFS, 40}, {S::INCREASE_BUFFS, 100}},
       true,
       "3"},
      {"INCREASE_DEBUFFS alone: 2 + 2 x 50 / 100",
       StatusEffectRecord::ScalingStat::NONE,
       {{S::INCREASE_DEBUFFS, 50}},
       true,
       "3"},
      {"INCREASE_STATUS alone: 2 + 2 x 50 / 100",
       StatusEffectRecord::ScalingStat::NONE,
       {{S::INCREASE_STATUS, 50}},
       true,
       "3"},
      {"INCREASE_BUFFS does not raise a debuff",
       StatusEffectRecord::ScalingStat::NONE,
       {{S::INCREASE_BUFFS, 100}},
       true,
       "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pair pair;
    for (const auto& [kind, amount] : c.casterEffects) pair.world.Put(*pair.caster, kind, amount);
    StatusEffectData poison = Status(S::POISON, 2, true);
    poison.m_StatusEffect.Edit().m_ScalingStat = c.scaling;
    // Called directly because both the skill and skipScaling = false differ from what Attach
    // passes.
    pair.target->AttachStatusEffect(
        poison, false, CombatBlockSource::MAIN_BLOCK, Decimal::Zero,
        pair.world.Args(c.withSkill ? std::make_shared<Skill>() : nullptr, pair.caster, pair.target), false, false,
        false);
    EXPECT_EQ(pair.target->GetStatusEffectAmount(S::POISON), Decimal::Parse(c.expected));
  }
}

TEST(AttachStatusEffectTest, NoIncreaseLeavesTheAmountAsItIs) {
  // Attaching skips the increase of a caster without one: the amount plus
  // its share of a plain zero must be the amount, to the scale and sign.
  const Decimal amounts[] = {Decimal::Zero,
                             Decimal::FromParts(0, 0, 0, true, 3),
                             Decimal::Parse("2"),
                             Decimal::Parse("-2.50"),
                             Decimal::Parse("0.0000000000000000000000000001"),
                             Decimal::FromParts(7, 0, 0, false, 28),
                             Decimal::MaxValue,
                             Decimal::MinValue};
  // The total of a caster without any increase: two zeros added, as two absent percentages would
  // be.
  const Decimal total = Decimal::Zero + Decimal::Zero;
  for (const Decimal& amount : amounts) {
    // The share is formed before it is added, so even MaxValue and MinValue stay in range: amount
    // x 0 / 100 is 0, and the sum is the amount again.
    const Decimal raised = amount + amount * total / Decimal(100);
    // Compares the parts instead of the values, because equal numbers can differ in form: -2.50
    // coming back as -2.5, or a negative zero losing its sign, would pass a comparison by value.
    EXPECT_EQ(std::make_tuple(raised.Lo(), raised.Mid(), raised.Hi(), raised.Scale(), raised.IsNegative()),
              std::make_tuple(amount.Lo(), amount.Mid(), amount.Hi(), amount.Scale(), amount.IsNegative()))
        << amount.ToString();
  }
}

TEST(AttachStatusEffectTest, ADebuffFansABurn) {
  Pair pair;
  // The BURN of 7 deals its damage when another debuff arrives, so WEAK takes the target from 100
  // to 93.
  pair.world.Put(*pair.target, S::BURN, 7, "caster");
  pair.Attach(Status(S::WEAK, 1, true));
  EXPECT_EQ(pair.target->m_CurHP, 93);
  pair.Attach(Status(S::STRONG, 1, true));
  pair.Attach(Status(S::BURN, 1, true));
  // Checked once for both attaches above: neither a buff nor a further BURN sets off the one
  // already there.
  EXPECT_EQ(pair.target->m_CurHP, 93);
}

TEST(DetachStatusEffectTest, ABombExplodesUnlessDispelled) {
  Pair pair;
  pair.world.Put(*pair.target, S::BOMB, 30, "caster", Expiration::END_OF_ROUND);
  // Dispelling takes the BOMB away without its damage, so health stays at 100. The ASSERT matters,
  // since a bomb left behind would add its own damage to the second half.
  ASSERT_TRUE(pair.target->DispelOneStatusEffect(false, CombatBlockSource::SPECIAL,
                                                 pair.world.Args(nullptr, pair.caster, pair.target), false));
  EXPECT_EQ(pair.target->m_CurHP, 100);
  pair.world.Put(*pair.target, S::BOMB, 30, "caster", Expiration::END_OF_ROUND);
  // Running out is what sets the bomb off: 100 - 30 = 70. The args name no skill, caster or
  // target, so the explosion has to manage without them.
  pair.target->ApplyExpiration(Expiration::END_OF_ROUND, pair.world.Args(nullptr, nullptr, nullptr));
  EXPECT_FALSE(pair.target->HasStatusEffect(S::BOMB));
  EXPECT_EQ(pair.target->m_CurHP, 70);
}

TEST(DispelOneStatusEffectTest, SkipsGuaranteedAndInvisibleEntries) {
  Pair pair;
  pair.world.Put(*pair.target, S::STRONG, 5).m_IsGuaranteed = true;
  // Invisible entries are passed over just as guaranteed ones are. With only these two present,
  // the dispel finds nothing to take and returns false.
  pair.world.Put(*pair.target, S::FOCUS).m_StatusEffect.Edit().m_IsInvisible = true;
  EXPECT_FALSE(pair.target->DispelOneStatusEffect(true, CombatBlockSource::SPECIAL,
                                                  pair.world.Args(nullptr, pair.caster, pair.target), false));
  pair.world.Put(*pair.target, S::TAUNT);
  EXPECT_TRUE(pair.target->DispelOneStatusEffect(true, CombatBlockSource::SPECIAL,
                                                 pair.world.Args(nullptr, pair.caster, pair.target), false));
  EXPECT_FALSE(pair.target->HasStatusEffect(S::TAUNT));
  // The guaranteed STRONG and the invisible FOCUS are still there; only the TAUNT was taken.
  EXPECT_EQ(pair.target->m_AttachedStatusEffects.size(), 2u);
}

TEST(ExpirationTest, TwoRoundsLastsUntilTheSecondEndOfRound) {
  Pair pair;
  pair.Attach(Status(S::WEAK, 1, true, Expiration::TWO_ROUNDS));
  const SkillCastArgs none = pair.world.Args(nullptr, nullptr, nullptr);
  // The first pass only clears m_FirstRound and keeps the entry; the second removes it.
  pair.target->ApplyExpiration(Expiration::TWO_ROUNDS, none);
  ASSERT_TRUE(pair.target->HasStatusEffect(S::WEAK));
  EXPECT_FALSE(pair.target->m_AttachedStatusEffects.front().m_FirstRound);
  // A new application in its first round does not stack with it.
  pair.Attach(Status(S::WEAK, 1, true, Expiration::TWO_ROUNDS));
  // The older entry has one pass left and the new one two, so merging them would give one of them
  // the wrong length. The next pass removes the older and leaves the newer, now past its first
  // round.
  EXPECT_EQ(pair.CountOf(S::WEAK), 2);
  pair.target->ApplyExpiration(Expiration::TWO_ROUNDS, none);
  EXPECT_EQ(pair.CountOf(S::WEAK), 1);
}

TEST(StatusQueriesTest, AbsentKindsAndVisibility) {
  Pair pair;
  // An absent kind answers -1 rather than 0, which keeps it apart from an effect that is present
  // with an amount of 0.
  EXPECT_EQ(pair.target->GetStatusEffectAmount(S::POISON), Decimal::MinusOne);
  EXPECT_EQ(std::get<0>(pair.target->GetStatusEffectInfo(S::POISON, pair.world.m_Board)), -1);
  EXPECT_EQ(pair.target->GetStatusEffectElement(S::POISON), Element::UNDEFINED);
  // Invisibility hides an entry from the matching and counting queries but not from
  // HasStatusEffect, as the checks on STUN below show.
  pair.world.Put(*pair.target, S::STUN).m_StatusEffect.Edit().m_IsInvisible = true;
  pair.world.Put(*pair.target, S::POISON, 2, "caster");
  pair.world.Put(*pair.target, S::POISON, 5, "caster", Expiration::END_OF_ROUND);
  // Sums both POISON entries across their expirations: 2 + 5 = 7.
  EXPECT_EQ(pair.target->GetStatusEffectAmount(S::POISON), Decimal(7));
  EXPECT_EQ(pair.target->GetStatusEffectCaster(S::POISON, pair.world.m_Board), pair.caster);
  EXPECT_TRUE(pair.target->HasStatusEffect(S::STUN));
  EXPECT_FALSE(pair.target->HasStatusEffectMatching(StatusEffectFilter::SPECIFIC, S::STUN));
  // With a group filter the kind plays no part, so UNDEFINED is passed. The visible POISON entries
  // give the match.
  EXPECT_TRUE(pair.target->HasStatusEffectMatching(StatusEffectFilter::DEBUFF, S::UNDEFINED));
  EXPECT_FALSE(pair.target->HasStatusEffectMatching(StatusEffectFilter::BUFF, S::UNDEFINED));
  // The two POISON entries; the invisible STUN is left out.
  EXPECT_EQ(pair.target->CountVisibleStatusEffects(false), 2);
}

TEST(StatusQueriesTest, InfoTakesCasterAndIdFromTheFirstEntryAndTheElementFromTheFirstWithAnAmount) {
  Pair pair;
  // The first poison carries no amount: it names the caster and the id, but
  // neither the amount nor the element.
  StatusEffectData& bare = pair.world.Put(*pair.target, S::POISON, 9);
  // Written before the next Put, because adding an entry may invalidate references to earlier
  // ones. The same order is kept for the second entry.
  bare.m_StatusEffect.Edit().m_HasAmount = false;
  bare.m_Id = "poison_first";
  StatusEffectData& second = pair.world.Put(*pair.target, S::POISON, 2, "caster");
  second.m_Id = "poison_second";
  second.m_Element = Element::WATER;
  pair.world.Put(*pair.target, S::POISON, 3, "caster").m_Element = Element::NATURE;

  const auto [amount, caster, id, element] = pair.target->GetStatusEffectInfo(S::POISON, pair.world.m_Board);
  // The 9 of the entry without an amount is skipped: 2 + 3 = 5.
  EXPECT_EQ(amount, 5);
  // The first entry was put without a caster id and resolves to the target itself, which tells it
  // apart from the later two that name "caster".
  EXPECT_EQ(caster, pair.target);
  EXPECT_EQ(id, std::optional<std::string>("poison_first"));
  // WATER comes from the second entry, the first that has an amount; the NATURE of the third is
  // not reached.
  EXPECT_EQ(element, Element::WATER);
  // Each part agrees with its own query.
  EXPECT_EQ(Decimal(amount), pair.target->GetStatusEffectAmount(S::POISON));
  EXPECT_EQ(caster, pair.target->GetStatusEffectCaster(S::POISON, pair.world.m_Board));
  EXPECT_EQ(id, pair.target->GetStatusEffectId(S::POISON));
  EXPECT_EQ(element, pair.target->GetStatusEffectElement(S::POISON));
}

TEST(EndOfRoundEffectsTest, PoisonTicksEveryRoundWithItsOwnId) {
  Pair pair;
  // The id is too long for a small text: the tick's copy of it is kept
  // from one round to the next.
  const std::string id = Testing::CombatStatusId(S::POISON);
  pair.world.Put(*pair.target, S::POISON, 4, "caster");
  for (int32_t round = 1; round <= 2; ++round) {
    pair.target->ApplyPoison(pair.world.m_Board, pair.world.m_SimBoard.get(), pair.world.m_Context, pair.world.Sim());
    // The tick deals the full 4 each time and does not wear down: 96 after the first round, 92
    // after the second.
    EXPECT_EQ(pair.target->m_CurHP, 100 - 4 * round);
    const auto& events = pair.world.Events();
    const auto hits = std::count_if(events.begin(), events.end(), [&id](const CombatStateSnapshot& event) {
      return event.m_SourceStatusEffectId == id;
    });
    // Events of earlier rounds stay in the list, so the count must equal the round number. A
    // damaged id in the second round would leave it at 1.
    EXPECT_EQ(hits, round);
  }
}

TEST(EndOfRoundEffectsTest, RegenerationPoisonAndAftershock) {
  Pair pair;
  const CharacterPtr second = pair.world.Add("second", false, CharacterStats(100, 0, 0, 0, 0));
  // The ticks of one character build their ids in one room: each event
  // still names its own kind.
  const auto eventsOf = [&pair](S kind) {
    const std::string id = Testing::CombatStatusId(kind);
    const auto& events = pair.world.Events();
    return std::count_if(events.begin(), events.end(),
                         [&id](const CombatStateSnapshot& event) { return event.m_SourceStatusEffectId == id; });
  };
  // Lowered first so that the healing has room below the maximum and shows in full: 50 + 8 = 58.
  pair.target->m_CurHP = 50;
  pair.world.Put(*pair.target, S::REGENERATION, 8);
  pair.target->ApplyRegeneration(pair.world.m_Board, pair.world.m_SimBoard.get(), pair.world.m_Context,
                                 pair.world.Sim());
  EXPECT_EQ(pair.target->m_CurHP, 58);
  EXPECT_EQ(eventsOf(S::REGENERATION), 1);
  pair.world.Put(*pair.target, S::POISON, 5, "caster");
  pair.target->ApplyPoison(pair.world.m_Board, pair.world.m_SimBoard.get(), pair.world.m_Context, pair.world.Sim());
  EXPECT_EQ(pair.target->m_CurHP, 53);
  EXPECT_EQ(eventsOf(S::POISON), 1);
  // A second heal after the POISON: 53 + 8 = 61. The counts below show that its event is not filed
  // under POISON, whose id was built last.
  pair.target->ApplyRegeneration(pair.world.m_Board, pair.world.m_SimBoard.get(), pair.world.m_Context,
                                 pair.world.Sim());
  EXPECT_EQ(pair.target->m_CurHP, 61);
  EXPECT_EQ(eventsOf(S::REGENERATION), 2);
  EXPECT_EQ(eventsOf(S::POISON), 1);
  pair.world.Put(*pair.caster, S::AFTERSHOCK, 4);
  // AFTERSHOCK hurts the holder's opponents, not the holder: the target goes from 61 to 57 and the
  // second enemy from 100 to 96. Each hit has its own event, hence the count of 2.
  pair.caster->ApplyAftershock(pair.world.m_Board, pair.world.m_SimBoard.get(), pair.world.m_Context, pair.world.Sim());
  EXPECT_EQ(pair.target->m_CurHP, 57);
  EXPECT_EQ(second->m_CurHP, 96);
  EXPECT_EQ(pair.caster->m_CurHP, 100);
  EXPECT_EQ(eventsOf(S::AFTERSHOCK), 2);
}

}  // namespace
}  // namespace Raid
