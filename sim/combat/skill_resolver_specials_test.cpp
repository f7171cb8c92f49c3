/*
 * Casts skills with special effects in a small fight and compares what changed with hand-worked
 * numbers. Tests build a fresh Board, set up the statuses, cards or match data they need, and then
 * cast, because the resolver acts on the state it finds. Results are read from the characters, the
 * emitted events, the board records and the draw logs of the generators. The draw logs count as
 * much as the outcome: one draw more or less would shift the results of later rolls from the same
 * seeded generator.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill_resolver.h"
#include "sim/records/match_data.h"
#include "sim/testing/combat_world.h"

namespace Raid {
namespace {

using Testing::CombatStatus;
using Testing::CombatWorld;
using Testing::SpecialSkill;
using Testing::WorldOptions;
using S = StatusEffectType;

// [caster, ally] against [left, middle, right].
struct Board {
  // Enemies are added from left to right, and the bomb test relies on middle having a neighbour on
  // both sides. Apart from the caster, the characters have zero in the stats after health, so the
  // expected values come from the effect under test.
  explicit Board(WorldOptions options = {}) : world(options) {
    caster = world.Add("caster", true, CharacterStats(100, 50, 40, 0, 0));
    ally = world.Add("ally", true, CharacterStats(100, 0, 0, 0, 0));
    left = world.Add("left", false, CharacterStats(100, 0, 0, 0, 0));
    middle = world.Add("middle", false, CharacterStats(100, 0, 0, 0, 0));
    right = world.Add("right", false, CharacterStats(100, 0, 0, 0, 0));
  }
  CombatWorld world;
  CharacterPtr caster;
  CharacterPtr ally;
  CharacterPtr left;
  CharacterPtr middle;
  CharacterPtr right;
};

// Both bombs together take 80 of middle's 100 hit points. The splash is worked out per bomb from
// the sum still attached: 80 while both are there, 30 once the 50 is gone. A splash taken from
// each bomb's own amount would give 10 and 6 instead of 16 and 6, so the sum must be read before
// the detonating bomb is removed.
TEST(DetonateBombsTest, EachBombSplashesAFifthOfTheBombsStillAttached) {
  Board board;
  board.world.Put(*board.middle, S::BOMB, 50, "caster");
  board.world.Put(*board.middle, S::BOMB, 30, "caster", Expiration::END_OF_ROUND);
  board.world.Cast(SpecialSkill(SpecialEffectType::DETONATE_BOMBS, 0, TargetType::ENEMY), board.caster, board.middle);
  EXPECT_FALSE(board.middle->HasStatusEffect(S::BOMB));
  EXPECT_EQ(board.middle->m_CurHP, 20);
  // 20 percent of 80, then of 30.
  EXPECT_EQ(board.left->m_CurHP, 100 - 16 - 6);
  EXPECT_EQ(board.right->m_CurHP, 100 - 16 - 6);
}

// The gain belongs to the caster's side, whatever target type the skill names. ALL_ENEMIES covers
// three characters here, yet the result is 2 and not 6, and nothing goes to the enemies' side.
TEST(GainManaNextTurnTest, TheCasterSideGainsOnce) {
  for (const TargetType target : {TargetType::ALL_ENEMIES, TargetType::UNDEFINED}) {
    Board board;
    board.world.Cast(SpecialSkill(SpecialEffectType::GAIN_MANA_NEXT_TURN, 2, target), board.caster, nullptr);
    EXPECT_EQ(board.world.m_Context->m_ExtraManaNextRoundPlayer1, 2);
    EXPECT_EQ(board.world.m_Context->m_ExtraManaNextRoundPlayer2, 0);
    // The caster is added to the block targets.
    EXPECT_EQ(board.world.Sim()->m_TargetsSpecial.back(), board.caster);
  }
}

// Which kind is removed depends on the side of the target as seen from the caster. The guaranteed
// TAUNT has to outlast the dispel as well.
TEST(DispelTest, BuffsOfEnemiesDebuffsOfAllies) {
  Board board;
  board.world.Put(*board.middle, S::STRONG, 5);
  board.world.Put(*board.middle, S::WEAK, 5);
  board.world.Put(*board.middle, S::TAUNT).m_IsGuaranteed = true;
  board.world.Cast(SpecialSkill(SpecialEffectType::DISPEL, 3, TargetType::ENEMY), board.caster, board.middle);
  EXPECT_FALSE(board.middle->HasStatusEffect(S::STRONG));
  EXPECT_TRUE(board.middle->HasStatusEffect(S::WEAK));
  EXPECT_TRUE(board.middle->HasStatusEffect(S::TAUNT));

  // Same pair of statuses on the caster's own side: now the debuff goes and the buff stays.
  board.world.Put(*board.ally, S::WEAK, 5);
  board.world.Put(*board.ally, S::STRONG, 5);
  board.world.Cast(SpecialSkill(SpecialEffectType::DISPEL, 3, TargetType::ALLY), board.caster, board.ally);
  EXPECT_FALSE(board.ally->HasStatusEffect(S::WEAK));
  EXPECT_TRUE(board.ally->HasStatusEffect(S::STRONG));
}

// The amount is a percentage of what is held: 50 percent turns 10 into 15 and 3 into 4.5. STRONG
// keeps its 20 because the filter lets debuffs through and nothing else.
TEST(IncreaseStatusAmountTest, RaisesTheFilteredAmountsUnrounded) {
  Board board;
  board.world.Put(*board.middle, S::POISON, 10);
  board.world.Put(*board.middle, S::STRONG, 20);
  board.world.Put(*board.middle, S::BURN, 3);
  SkillPtr skill = SpecialSkill(SpecialEffectType::INCREASE_STATUS_AMOUNT, 50, TargetType::ENEMY);
  skill->m_StatusEffectTypeSpecial = StatusEffectFilter::DEBUFF;
  board.world.Cast(skill, board.caster, board.middle);
  EXPECT_EQ(board.middle->GetStatusEffectAmount(S::POISON), Decimal(15));
  EXPECT_EQ(board.middle->GetStatusEffectAmount(S::STRONG), Decimal(20));
  // An odd amount is used on purpose here: any rounding to a whole number would show as 4 or 5.
  EXPECT_EQ(board.middle->GetStatusEffectAmount(S::BURN), Decimal::Parse("4.5"));
}

TEST(PermanentCostReductionTest, EnchantsTheTarget) {
  Board board;
  board.world.Cast(SpecialSkill(SpecialEffectType::PERMANENT_SKILL_COST_REDUCTION, 2, TargetType::ALLY), board.caster,
                   board.ally);
  // This card is in nobody's hand or deck, so the reduction has to come from the character who is
  // asked: 5 - 2 = 3 for the ally, while the caster still pays 5.
  Skill card;
  card.m_ManaCost = 5;
  EXPECT_EQ(board.ally->GetSkillManaCost(card), 3);
  EXPECT_EQ(board.caster->GetSkillManaCost(card), 5);
}

TEST(RandomStatusEffectsTest, DrawsOnlyWhenChoosingFewerThanTheCandidates) {
  struct Case {
    int32_t number;
    std::size_t draws;
    std::size_t applied;
  };
  // The pool has four candidates. Asking for 2 or 3 takes one draw per pick; asking for 4 or 7
  // leaves nothing to choose, so all four are applied without touching the generator.
  for (const Case c : {Case{2, 2, 2}, Case{3, 3, 3}, Case{4, 0, 4}, Case{7, 0, 4}}) {
    SCOPED_TRACE(c.number);
    Board board;
    SkillPtr skill = SpecialSkill(SpecialEffectType::RANDOM_STATUS_EFFECTS, 1, TargetType::ENEMY);
    const std::vector<S> pool = {S::STUN, S::WEAK, S::SILENCE, S::POISON};
    // The four kinds differ, so no two applications can stack into one entry and the number of
    // attached entries equals the number applied.
    skill->m_PoolOfRandomStatus = {CombatStatus(S::STUN), CombatStatus(S::WEAK, 2), CombatStatus(S::SILENCE),
                                   CombatStatus(S::POISON, 3)};
    skill->m_NumberOfRandomStatusApplied = c.number;
    board.world.Cast(skill, board.caster, board.middle);
    const auto& draws = board.world.MatchRandom().m_Draws;
    EXPECT_EQ(draws.size(), c.draws);
    ASSERT_EQ(board.middle->m_AttachedStatusEffects.size(), c.applied);
    // Each draw picks among the candidates not chosen yet, in pool order.
    std::vector<S> left = pool;
    // Replays the logged draws on a copy of the pool. With results 1 and 2, the first pick is
    // WEAK, which leaves STUN, SILENCE and POISON, and the second pick is POISON.
    std::vector<S> expected;
    for (const auto& draw : draws) {
      // The upper bound is exclusive and shrinks with the pool: 4, then 3, then 2. A constant
      // bound would mean that a status could be picked twice.
      ASSERT_EQ(draw.m_Max, static_cast<int32_t>(left.size()));
      expected.push_back(left[static_cast<std::size_t>(draw.m_Result)]);
      left.erase(left.begin() + draw.m_Result);
    }
    // Without draws the whole pool is expected, in its own order.
    if (draws.empty()) expected = pool;
    std::vector<S> attached;
    for (const StatusEffectData& entry : board.middle->m_AttachedStatusEffects) {
      attached.push_back(entry.m_StatusEffect->m_Effect);
    }
    EXPECT_EQ(attached, expected);
  }
}

TEST(RandomStatusEffectsTest, CandidatesAndSilence) {
  Board board;
  // A guaranteed STUN is held already and STUN carries no amount: not a
  // candidate; the guaranteed SILENCE passes the caster's silence, the
  // plain WEAK not.
  board.world.Put(*board.middle, S::STUN).m_IsGuaranteed = true;
  board.world.Put(*board.caster, S::SILENCE);
  StatusEffectData weak = CombatStatus(S::WEAK, 2);
  weak.m_IsGuaranteed = false;
  SkillPtr skill = SpecialSkill(SpecialEffectType::RANDOM_STATUS_EFFECTS, 3, TargetType::ENEMY);
  skill->m_PoolOfRandomStatus = {CombatStatus(S::STUN), weak, CombatStatus(S::SILENCE)};
  // Five is more than the candidates that remain, so no draw is needed to choose among them.
  skill->m_NumberOfRandomStatusApplied = 5;
  board.world.Cast(skill, board.caster, board.middle);
  EXPECT_TRUE(board.world.MatchRandom().m_Draws.empty());
  EXPECT_TRUE(board.middle->HasStatusEffect(S::SILENCE));
  EXPECT_FALSE(board.middle->HasStatusEffect(S::WEAK));
  // One entry is the STUN put there before the cast, the other the SILENCE that was gained.
  EXPECT_EQ(board.middle->m_AttachedStatusEffects.size(), 2u);
  // SILENCE stands after WEAK in the pool, so its gain is reported after the blocked WEAK.
  EXPECT_EQ(board.world.Events().back().m_StatusEffectContext, StatusEffectContext::GAINED);
  std::size_t blocked = 0;
  for (const CombatStateSnapshot& event : board.world.Events()) {
    if (event.m_StatusEffectContext == StatusEffectContext::BLOCKED) ++blocked;
  }
  // The one blocked event is for WEAK. STUN is dropped as a candidate beforehand and therefore
  // reports no block.
  EXPECT_EQ(blocked, 1u);
}

TEST(RandomStatusEffectsTest, WithoutSimulatorPlaceholdersAreApplied) {
  WorldOptions options;
  options.m_WithSimulator = false;
  Board board(options);
  SkillPtr skill = SpecialSkill(SpecialEffectType::RANDOM_STATUS_EFFECTS, 1, TargetType::ENEMY);
  skill->m_PoolOfRandomStatus = {CombatStatus(S::WEAK, 2), CombatStatus(S::POISON, 3), CombatStatus(S::STUN)};
  skill->m_NumberOfRandomStatusApplied = 2;
  board.world.Cast(skill, board.caster, board.middle);
  // Stops the test on an empty list, since front() on the next line needs an entry. Just the id of
  // that first entry is checked, not how many were attached.
  ASSERT_FALSE(board.middle->m_AttachedStatusEffects.empty());
  EXPECT_EQ(board.middle->m_AttachedStatusEffects.front().m_Id, std::optional<std::string>("status_effect_0170"));
}

TEST(DrawSpecialTest, AnOnlineOpponentsDrawsAreHidden) {
  Board board;
  auto match = std::make_shared<MatchData>();
  match->m_AgainstPlayer = true;
  board.world.Sim()->m_MatchData = match;
  Skill card;
  card.m_SkillDefId = "skill_card";
  board.middle->m_Skills = {std::make_shared<Skill>(card), std::make_shared<Skill>(card)};
  board.middle->SetUpDeck(3);
  board.world.Cast(SpecialSkill(SpecialEffectType::DRAW, 2, TargetType::ENEMY), board.caster, board.middle);
  // Both cards are still in the deck after a draw of 2: against an online opponent the cast
  // reports draws but moves no cards.
  EXPECT_EQ(board.middle->m_Deck.size(), 2u);
  std::size_t hidden = 0;
  for (const CombatStateSnapshot& event : board.world.Events()) {
    if (event.m_EffectType == CombatEffectType::DRAW && event.m_CardId == std::optional<std::string>("hidden")) {
      ++hidden;
    }
  }
  EXPECT_EQ(hidden, 2u);
  // The generator of the opponent's side must stay untouched too, as no real card is picked.
  EXPECT_TRUE(board.world.DrawRandom(false).m_Draws.empty());
}

// The discarded cards are drawn from the card generator of the target's
// side, once per card, among the cards left that are not the ultimate.
TEST(DiscardSpecialTest, DrawsFromTheTargetSidesCardGenerator) {
  struct Case {
    int32_t amount;
    std::vector<int32_t> bounds;
  };
  // The hand holds two cards that may be discarded. The bound is the number still left, so two
  // discards draw with 2 and then 1; the last card costs a draw too. Asking for 5 stops after two.
  const Case cases[] = {{1, {2}}, {2, {2, 1}}, {5, {2, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Board board;
    const auto card = [](const char* id, bool ultimate) {
      auto skill = std::make_shared<Skill>();
      skill->m_SkillDefId = id;
      skill->m_IsUltimate = ultimate;
      return skill;
    };
    board.middle->m_Ultimate = card("skill_ult", true);
    // The ultimate sits between the other two, so a position among the discardable cards is not
    // the same as a position in the hand.
    board.middle->m_Hand = {card("skill_a", false), board.middle->m_Ultimate, card("skill_b", false)};
    board.world.Cast(SpecialSkill(SpecialEffectType::DISCARD, c.amount, TargetType::ENEMY), board.caster, board.middle);
    std::vector<int32_t> bounds;
    for (const auto& draw : board.world.DrawRandom(false).m_Draws) {
      EXPECT_EQ(draw.m_Min, 0);
      bounds.push_back(draw.m_Max);
    }
    EXPECT_EQ(bounds, c.bounds);
    // True selects the caster's side, whose generator must not be used for a card the enemy loses.
    EXPECT_TRUE(board.world.DrawRandom(true).m_Draws.empty());
    EXPECT_TRUE(board.world.MatchRandom().m_Draws.empty());
    EXPECT_EQ(board.middle->CountHandSkills(true), 2 - static_cast<int32_t>(c.bounds.size()));
    EXPECT_TRUE(board.middle->HandContains("skill_ult"));
    EXPECT_EQ(board.middle->m_Discard.size(), c.bounds.size());
  }
}

// The board record exists in both runs; without a simulator the cast must leave its gold and the
// change in gold at 0.
TEST(GoldSpecialTest, NeedsASimulator) {
  for (const bool withSimulator : {true, false}) {
    WorldOptions options;
    options.m_WithSimulator = withSimulator;
    Board board(options);
    board.world.Cast(SpecialSkill(SpecialEffectType::GAIN_GOLD, 5, TargetType::SELF), board.caster, nullptr);
    EXPECT_EQ(board.world.m_SimBoard->m_Gold, withSimulator ? 5 : 0);
    EXPECT_EQ(board.world.m_SimBoard->m_DeltaGold, withSimulator ? 5 : 0);
  }
}

}  // namespace
}  // namespace Raid
