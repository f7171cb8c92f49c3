/*
 * Plays rounds of a sandbox match and checks what they leave on the board, on the characters and
 * in the emitted snapshots. A test takes a fresh driver from the fixture, usually advances it
 * until the simulator waits for actions, and edits the match in place. It then either submits
 * encoded actions or forces m_State and runs from there. Values that exist only while a round runs
 * are copied into locals by a visualization callback. Player 1's heroes come first in
 * m_StageCharacters, so the heroes per side decide the index where the enemies begin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/testing/combat_world.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/match_driver.h"
#include "sim/testing/match_fixture.h"

namespace Raid {
namespace {

namespace MatchIds = Testing::MatchIds;

// Builds a status that can be pushed straight onto a character, past the normal way of applying
// one. The record is assigned before the Edit() calls because they write into it, and the id is
// set on both the data and its record.
StatusEffectData StatusOf(StatusEffectType kind, const std::string& id) {
  StatusEffectData status;
  status.m_Id = id;
  status.m_StatusEffect = StatusEffectRecord();
  status.m_StatusEffect.Edit().m_Id = id;
  status.m_StatusEffect.Edit().m_Effect = kind;
  status.m_StatusEffect.Edit().m_Expiration = Expiration::NEVER;
  return status;
}

// Two empty action sets, player 1's first, so neither side casts or spends mana.
std::shared_ptr<const ServerRoundActions> NoActions() {
  return std::make_shared<const ServerRoundActions>(ServerActions(), ServerActions());
}

class SimulatorRoundTest : public ::testing::Test {
 protected:
  SimulatorRoundTest() { Testing::LoadMatchDatabase(database_); }

  // Replaces the driver, so references from an earlier call, including those to its simulator,
  // must not be used afterwards. The hero count is per side: with 3, indices 0 to 2 of
  // m_StageCharacters belong to player 1 and 3 to 5 to player 2.
  Testing::MatchDriver& Sandbox(int heroes = 3, const std::vector<std::string>& cards = {}, int32_t rounds = 20) {
    driver_ = std::make_unique<Testing::MatchDriver>(
        database_, Testing::MakeVersusMatch(SimulationType::SANDBOX, rounds, false, heroes, cards), true, 11);
    return *driver_;
  }
  // Plays the round without any action of either side.
  void PassRound() {
    // A fatal assertion in a helper returns from the helper only; the calling test is marked as
    // failed but carries on.
    ASSERT_TRUE(driver_->AdvanceToWaiting());
    driver_->Sim().ApplyServerRoundActions(NoActions(), driver_->NextSeeds());
  }
  // Plays the round with the driver's choice for both sides.
  void PlayRound() {
    ASSERT_TRUE(driver_->AdvanceToWaiting());
    // The order of the arguments matters: player 1's side, encoded with true, comes first.
    auto round = std::make_shared<const ServerRoundActions>(driver_->EncodeSide(true), driver_->EncodeSide(false));
    driver_->Sim().ApplyServerRoundActions(round, driver_->NextSeeds());
  }
  // Returns copies in the order in which they were recorded, so the result stays usable when the
  // driver goes on recording.
  std::vector<SimulatorStateSnapshot> SnapshotsOf(SimulatorState state) const {
    std::vector<SimulatorStateSnapshot> found;
    for (const SimulatorStateSnapshot& snapshot : driver_->Snapshots()) {
      if (snapshot.m_State == state) found.push_back(snapshot);
    }
    return found;
  }

  // Declared before driver_, and so destroyed after it, because the driver is built on this
  // database.
  GameDatabase database_;
  std::unique_ptr<Testing::MatchDriver> driver_;
};

TEST_F(SimulatorRoundTest, EachRoundGivesTheRampedManaAndLeftoverManaIsLost) {
  Testing::MatchDriver& driver = Sandbox(3, {}, 9);
  std::vector<int32_t> mana1;
  std::vector<int32_t> mana2;
  // The loop ends when the driver can't reach another waiting state, here because the nine rounds
  // are used up.
  while (driver.AdvanceToWaiting()) {
    mana1.push_back(driver.Sim().m_SimBoard->m_ManaPlayer1);
    mana2.push_back(driver.Sim().m_SimBoard->m_ManaPlayer2);
    // Nothing is spent, so the whole amount is left over. If it were carried along, the second
    // entry would be 6 + 7 = 13 instead of 7.
    driver.Sim().ApplyServerRoundActions(NoActions(), driver.NextSeeds());
  }
  // The ramp adds 1 a round up to 10, goes to 12 in the sixth round and stays there.
  EXPECT_EQ(mana1, (std::vector<int32_t>{6, 7, 8, 9, 10, 12, 12, 12, 12}));
  EXPECT_EQ(mana2, mana1);
  EXPECT_EQ(driver.Sim().m_SimResult.m_EndState, EndState::OUT_OF_ROUNDS);
}

TEST_F(SimulatorRoundTest, ExtraManaForTheNextRoundComesOnTopOnce) {
  Testing::MatchDriver& driver = Sandbox();
  ASSERT_TRUE(driver.AdvanceToWaiting());
  Simulator& sim = driver.Sim();
  // The bonus is stored in the resolution context, so it has to be added before the change of
  // round that consumes it.
  sim.AddExtraManaNextRound(true, 3);
  // Jumping to this state leaves out the rest of round 1, so no action or end-of-round effect can
  // disturb the mana.
  sim.m_State = SimulatorState::NEXT_ROUND;
  sim.Run();
  EXPECT_EQ(sim.m_SimBoard->m_CurrentRound, 2);
  // Round 2 gives 7 mana by the ramp, and 7 + 3 = 10. Player 2 got no bonus and stays at 7.
  EXPECT_EQ(sim.m_SimBoard->m_ManaPlayer1, 10);
  EXPECT_EQ(sim.m_SimBoard->m_ManaPlayer2, 7);
  // If the stored bonus were not cleared, round 3 would add it again.
  EXPECT_EQ(sim.m_SkillResolutionContext->m_ExtraManaNextRoundPlayer1, 0) << "used once";
}

TEST_F(SimulatorRoundTest, BastionKeepsHalfTheShieldRoundedToEven) {
  Testing::MatchDriver& driver = Sandbox();
  ASSERT_TRUE(driver.AdvanceToWaiting());
  Simulator& sim = driver.Sim();
  struct Case {
    int32_t shield;
    bool bastion;
    int32_t kept;
  };
  // Halves go to the even neighbour: 5 gives 2.5 and keeps 2, 7 gives 3.5 and keeps 4, 1 gives 0.5
  // and keeps 0. Rounding up or down throughout would fail at least one of them. Without the
  // status the whole shield goes.
  const std::vector<Case> cases = {{5, true, 2}, {7, true, 4}, {6, true, 3}, {1, true, 0}, {9, false, 0}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case takes its own character, so there can't be more cases than the six characters on
    // stage.
    const CharacterPtr& character = sim.m_StageCharacters[i];
    character->m_CurShield = cases[i].shield;
    if (cases[i].bastion) character->m_AttachedStatusEffects.push_back(StatusOf(StatusEffectType::BASTION, "bastion"));
  }
  sim.m_State = SimulatorState::EXPIRE_SHIELDS;
  // A single step handles just this state, so the shields are read before any later state could
  // change them.
  EXPECT_TRUE(sim.Step());
  EXPECT_EQ(sim.m_State, SimulatorState::END_OF_ROUND);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(sim.m_StageCharacters[i]->m_CurShield, cases[i].kept) << "shield " << cases[i].shield;
  }
}

// Whether the event at `index` is chained to the one before it (the first
// event of a state marks itself).
bool ChainedToPrevious(const std::vector<CombatStateSnapshot>& events, std::size_t index) {
  // A link is stored on the earlier event, as Simulator::AddCombatSnapshot does it; only an event
  // with nothing before it carries the mark itself. The index must lie inside the list.
  return index == 0 ? events[0].m_NextIsChained : events[index - 1].m_NextIsChained;
}

// Compares a heal that a status causes at the end of the round with the same heal given through a
// skill's arguments: both must charge the ultimate alike. The loop repeats this with the ultimate
// drawable and not drawable, since only a drawable one gathers charge.
TEST_F(SimulatorRoundTest, SteelskinHealsByTheShieldAsTheRoundsOwnHeal) {
  // At match level 1: 30 x 2.35 x 0.7 x 0.5 = 24.675, so 25; without the
  // board's level it would be 30 x 0.35 = 10.5, so 10.
  for (const bool ultimateInHand : {false, true}) {
    SCOPED_TRACE(ultimateInHand);
    Testing::MatchDriver& driver = Sandbox();
    ASSERT_TRUE(driver.AdvanceToWaiting());
    Simulator& sim = driver.Sim();
    sim.m_SimBoard->m_MatchLevel = 1;
    const CharacterPtr knight = sim.m_StageCharacters[0];
    const CharacterPtr sage = sim.m_StageCharacters[1];
    ASSERT_TRUE(knight->m_Ultimate);
    // A clone gives both heroes equal charging data while keeping the objects apart, so a change
    // to one ultimate doesn't reach the other hero.
    sage->m_Ultimate = knight->m_Ultimate->ClonePtr();
    for (const CharacterPtr& hero : {knight, sage}) {
      hero->m_Ultimate->m_Drawable = !ultimateInHand;
      // The cost is far above the expected 25, so the charge can't fill up during the check and
      // hide the amount gained.
      hero->m_Ultimate->m_UltimateCost = 1000;
      hero->m_UltimateCharges = 0;
    }
    // 40 health is missing and the shield is 30, so the heal fits without hitting the maximum and
    // leaves 10 missing.
    knight->m_CurHP = knight->m_Health - 40;
    knight->m_CurShield = 30;
    knight->m_AttachedStatusEffects.push_back(StatusOf(StatusEffectType::STEELSKIN, "steelskin"));
    // This has to be a copy. A reference would follow the live scores, and the differences below
    // would always be 0.
    const SimBoard::PlayerScores before = sim.m_SimBoard->ScoresFor(knight->m_IsPlayer);
    std::vector<CombatStateSnapshot> shown;
    sim.m_VisualizationRequestCallback = [&shown](const SimulatorStateSnapshot& snapshot) {
      // Each snapshot with events overwrites the earlier list, so the last one emitted during the
      // step is what gets checked.
      if (snapshot.m_CombatStateSnapshots) shown = *snapshot.m_CombatStateSnapshots;
    };
    sim.m_State = SimulatorState::EXPIRE_END_OF_ROUND_STATUS_EFFECTS;
    EXPECT_TRUE(sim.Step());
    EXPECT_EQ(knight->m_CurHP, knight->m_Health - 10);

    std::vector<std::size_t> heals;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].m_EffectType == CombatEffectType::HEAL) heals.push_back(i);
    }
    // Fatal, because heals[0] is read next.
    ASSERT_EQ(heals.size(), 1u);
    const CombatStateSnapshot& heal = shown[heals[0]];
    EXPECT_EQ(heal.m_TargetId, knight->m_Id);
    EXPECT_EQ(heal.m_Value, 30);
    EXPECT_EQ(heal.m_SourceStatusEffectId, std::optional<std::string>("steelskin"));
    EXPECT_EQ(heal.m_StatusEffectContext, StatusEffectContext::TRIGGERED);
    EXPECT_TRUE(ChainedToPrevious(shown, heals[0]));

    const SimBoard::PlayerScores& after = sim.m_SimBoard->ScoresFor(knight->m_IsPlayer);
    EXPECT_EQ(after.m_TotalHealing - before.m_TotalHealing, 30);
    EXPECT_EQ(after.m_HealingDone - before.m_HealingDone, 30);

    // The same heal inside a skill's resolution, on the Sage.
    sage->m_CurHP = sage->m_Health - 40;
    // The Sage misses the same 40 health and gets the same 30, so a difference in charge can only
    // come from the way the heal was given.
    sage->Heal(30, CombatBlockSource::MAIN_BLOCK,
               SkillCastArgs(sage->m_Skills.front(), nullptr, sage, &sim.m_StageCharacters, sim.m_SimBoard.get(),
                             sim.m_SkillResolutionContext.get(), &sim),
               std::nullopt, false);
    EXPECT_EQ(knight->m_UltimateCharges, sage->m_UltimateCharges);
    EXPECT_EQ(knight->m_UltimateCharges, ultimateInHand ? 0 : 25);
  }
}

TEST_F(SimulatorRoundTest, AStunnedCasterLosingItsStunFiresItsPassiveOnce) {
  Testing::MatchDriver& driver = Sandbox();
  ASSERT_TRUE(driver.AdvanceToWaiting());
  Simulator& sim = driver.Sim();
  const CharacterPtr knight = sim.m_StageCharacters[0];
  SkillPtr passive = Testing::PassiveSkill(PassiveTrigger::ON_LOSE_STATUS_EFFECT);
  passive->m_SkillDefId = "skill_on_lose_stun";
  // The filter narrows the trigger to one status type; losing anything but a stun must not fire
  // this passive.
  passive->m_PassiveData->m_ConditionData->m_ConditionalStatusEffectType = StatusEffectFilter::SPECIFIC;
  passive->m_PassiveData->m_ConditionData->m_ConditionalStatusEffect = StatusEffectType::STUN;
  knight->m_PassiveSkill = passive;
  knight->m_AttachedStatusEffects.push_back(StatusOf(StatusEffectType::STUN, "stun"));
  std::vector<CharacterAction> actions = driver.ChooseActions(true);
  ASSERT_FALSE(actions.empty());
  // The test rests on the stunned knight being the one who acts, so the driver's first choice is
  // pinned here before it is sent.
  ASSERT_EQ(actions.front().m_Caster, knight);

  int32_t played = 0;
  std::vector<CombatStateSnapshot> skipped;
  // The callback holds locals by reference and stays installed, so the simulator must not run
  // again once they are out of scope.
  sim.m_VisualizationRequestCallback = [&](const SimulatorStateSnapshot& snapshot) {
    if (!snapshot.m_ActiveCharacter || snapshot.m_ActiveCharacter->m_Id != knight->m_Id) return;
    if (snapshot.m_State == SimulatorState::PLAY_SKILL && snapshot.m_TurnIsSkipped && snapshot.m_CombatStateSnapshots) {
      skipped = *snapshot.m_CombatStateSnapshots;
    }
    // The passive is recognised by the definition id set above, so other passives of the knight
    // don't raise the count.
    if (snapshot.m_State == SimulatorState::PLAY_PASSIVE && snapshot.m_SkillToPlay &&
        snapshot.m_SkillToPlay->m_SkillDefId == passive->m_SkillDefId) {
      ++played;
    }
  };
  ServerActions player1;
  player1.EncodeSkillActions(sim.m_StageCharacters, {actions.front()});
  sim.ApplyServerRoundActions(std::make_shared<const ServerRoundActions>(player1, ServerActions()), driver.NextSeeds());
  // After an error the round breaks off and the checks below would say nothing. The cast makes the
  // code printable.
  ASSERT_NE(sim.m_SimResult.m_EndState, EndState::ERROR) << int(sim.m_SimResult.m_ErrorCode);
  EXPECT_FALSE(knight->HasStatusEffect(StatusEffectType::STUN));
  EXPECT_EQ(played, 1);
  // The loss is shown with the skipped turn.
  EXPECT_TRUE(std::any_of(skipped.begin(), skipped.end(), [&knight](const CombatStateSnapshot& event) {
    return event.m_EffectType == CombatEffectType::STATUS_EFFECT && event.m_TargetId == knight->m_Id &&
           event.m_StatusEffectContext == StatusEffectContext::LOST;
  }));
}

TEST_F(SimulatorRoundTest, ADeadHeroIsBackWithFullHealthNextRound) {
  Testing::MatchDriver& driver = Sandbox();
  ASSERT_TRUE(driver.AdvanceToWaiting());
  // With three heroes a side, index 4 is the second hero of player 2.
  const CharacterPtr hero = driver.Sim().m_StageCharacters[4];
  hero->m_IsAlive = false;
  hero->m_CurHP = 0;
  driver.Sim().ApplyServerRoundActions(NoActions(), driver.NextSeeds());
  ASSERT_TRUE(driver.AdvanceToWaiting());
  // The pointer was taken before the round changed, so this also shows that the hero is revived in
  // place and not replaced by a new object.
  EXPECT_TRUE(hero->m_IsAlive);
  EXPECT_EQ(hero->m_CurHP, hero->m_Health);
  EXPECT_TRUE(hero->m_HasResurrected);
}

TEST_F(SimulatorRoundTest, AStunnedCasterLosesItsTurnAndTheFirstOfTwoStuns) {
  Testing::MatchDriver& driver = Sandbox();
  ASSERT_TRUE(driver.AdvanceToWaiting());
  Simulator& sim = driver.Sim();
  const CharacterPtr knight = sim.m_StageCharacters[0];
  // Two stuns with different ids show which one the lost turn uses up.
  knight->m_AttachedStatusEffects.push_back(StatusOf(StatusEffectType::STUN, "stun_a"));
  knight->m_AttachedStatusEffects.push_back(StatusOf(StatusEffectType::STUN, "stun_b"));
  std::vector<CharacterAction> actions = driver.ChooseActions(true);
  ASSERT_FALSE(actions.empty());
  ASSERT_EQ(actions.front().m_Caster, knight);

  bool sawSkip = false;
  Element stunnedElement = Element::UNDEFINED;
  sim.m_VisualizationRequestCallback = [&](const SimulatorStateSnapshot& snapshot) {
    if (snapshot.m_State == SimulatorState::PLAY_SKILL && snapshot.m_ActiveCharacter &&
        snapshot.m_ActiveCharacter->m_Id == knight->m_Id) {
      sawSkip = snapshot.m_TurnIsSkipped;
      // Read during the callback, while the context still belongs to this turn. The knight is on
      // player 1's side, hence player 1's field.
      stunnedElement = sim.m_SkillResolutionContext->m_StunnedElementPlayer1;
    }
  };
  ServerActions player1;
  player1.EncodeSkillActions(sim.m_StageCharacters, {actions.front()});
  sim.ApplyServerRoundActions(std::make_shared<const ServerRoundActions>(player1, ServerActions()), driver.NextSeeds());
  EXPECT_TRUE(sawSkip);
  EXPECT_EQ(stunnedElement, knight->m_Element);
  // Fatal, because front() on an empty list is undefined.
  ASSERT_EQ(knight->m_AttachedStatusEffects.size(), 1u);
  EXPECT_EQ(knight->m_AttachedStatusEffects.front().m_Id, "stun_b") << "the second moved into the freed place";
}

TEST_F(SimulatorRoundTest, ACastWithoutATargetIsSkippedAndLocksItOnlyWhenFocused) {
  // A sandbox checks no target, so a card aimed at an enemy may come
  // without one.
  for (const bool focus : {false, true}) {
    SCOPED_TRACE(focus);
    Testing::MatchDriver& driver = Sandbox();
    ASSERT_TRUE(driver.AdvanceToWaiting());
    Simulator& sim = driver.Sim();
    const CharacterPtr knight = sim.m_StageCharacters[0];
    const SkillPtr strike = knight->GetSkill(Testing::FixtureIds::kStrike);
    // Focus is the only thing that differs between the two passes, so it alone can explain a
    // different lock.
    strike->m_HasFocus = focus;
    knight->m_Hand[0] = strike;
    bool seen = false;
    bool locked = false;
    bool skipped = false;
    sim.m_VisualizationRequestCallback = [&](const SimulatorStateSnapshot& snapshot) {
      if (snapshot.m_State != SimulatorState::PLAY_SKILL || !snapshot.m_ActiveCharacter ||
          snapshot.m_ActiveCharacter->m_Id != knight->m_Id) {
        return;
      }
      seen = true;
      locked = sim.m_SkillResolutionContext->m_SelectedTargetLocked;
      skipped = snapshot.m_TurnIsSkipped;
    };
    ServerActions player1;
    player1.EncodeSkillActions(sim.m_StageCharacters, {CharacterAction(true, strike, knight, nullptr)});
    sim.ApplyServerRoundActions(std::make_shared<const ServerRoundActions>(player1, ServerActions()),
                                driver.NextSeeds());
    ASSERT_NE(sim.m_SimResult.m_EndState, EndState::ERROR) << int(sim.m_SimResult.m_ErrorCode);
    // Without this, a callback that never matched would leave locked at false and satisfy the pass
    // without focus.
    ASSERT_TRUE(seen);
    EXPECT_TRUE(skipped);
    EXPECT_EQ(locked, focus);
  }
}

TEST_F(SimulatorRoundTest, AnUltimateThatIsNotCastIsDrawableAgainAndLosesItsCharge) {
  Testing::MatchDriver& driver = Sandbox();
  ASSERT_TRUE(driver.AdvanceToWaiting());
  Simulator& sim = driver.Sim();
  const CharacterPtr knight = sim.m_StageCharacters[0];
  ASSERT_TRUE(knight->m_Ultimate);
  // Full charges and an ultimate that is no longer drawable imitate one that has been drawn into
  // the hand; the stun then prevents its cast.
  knight->m_UltimateCharges = knight->m_Ultimate->m_UltimateCost;
  knight->m_Ultimate->m_Drawable = false;
  knight->m_Hand[2] = knight->m_Ultimate;
  knight->m_AttachedStatusEffects.push_back(StatusOf(StatusEffectType::STUN, "stun"));
  // Both start values are wrong on purpose: if the callback never ran, -1 and false would fail the
  // checks below.
  int32_t charges = -1;
  bool drawable = false;
  sim.m_VisualizationRequestCallback = [&](const SimulatorStateSnapshot& snapshot) {
    if (snapshot.m_State == SimulatorState::PLAY_SKILL && snapshot.m_ActiveCharacter->m_Id == knight->m_Id) {
      charges = knight->m_UltimateCharges;
      drawable = knight->m_Ultimate->m_Drawable;
    }
  };
  ServerActions player1;
  player1.EncodeSkillActions(sim.m_StageCharacters, {CharacterAction(true, knight->m_Ultimate, knight, nullptr)});
  sim.ApplyServerRoundActions(std::make_shared<const ServerRoundActions>(player1, ServerActions()), driver.NextSeeds());
  ASSERT_NE(sim.m_SimResult.m_EndState, EndState::ERROR) << int(sim.m_SimResult.m_ErrorCode);
  EXPECT_EQ(charges, 0);
  EXPECT_TRUE(drawable);
  EXPECT_FALSE(knight->HasStatusEffect(StatusEffectType::STUN));
}

TEST_F(SimulatorRoundTest, NextSkillDiscountsValidateLenientlyAndPayForTheNextActionOnly) {
  Testing::MatchDriver& driver = Sandbox(1, {MatchIds::kOpener, MatchIds::kCut, MatchIds::kSlash});
  // One passed round brings player 1 to 7 mana, which the costs below are worked out against.
  PassRound();
  ASSERT_TRUE(driver.AdvanceToWaiting());
  Simulator& sim = driver.Sim();
  // Pinned because the expected payment is derived from it.
  ASSERT_EQ(sim.m_SimBoard->m_ManaPlayer1, 7);
  const CharacterPtr hero = sim.m_StageCharacters[0];
  const CharacterPtr enemy = sim.m_StageCharacters[1];
  hero->m_Hand = hero->m_Skills;
  std::vector<CharacterAction> actions;
  for (const SkillPtr& card : hero->m_Skills) actions.emplace_back(true, card, hero, enemy);

  // 2 + (4 - 3) + (5 - 3): the discount stays for every later card here.
  for (const auto& [mana, expected] :
       std::vector<std::pair<int32_t, ActionResult>>{{5, ActionResult::SUCCESS}, {4, ActionResult::NOT_ENOUGH_MANA}}) {
    // The sum is exactly 5, so 5 is the smallest amount that passes and 4 the largest that fails.
    sim.m_SimBoard->m_ManaPlayer1 = mana;
    EXPECT_EQ(sim.ValidateRoundActions(std::nullopt, std::nullopt, actions, std::nullopt, nullptr, nullptr, true),
              expected)
        << mana;
  }
  // Puts back the round's real mana, which the validation cases had overwritten.
  sim.m_SimBoard->m_ManaPlayer1 = 7;

  int32_t paidMana = 0;
  sim.m_VisualizationRequestCallback = [&](const SimulatorStateSnapshot& snapshot) {
    if (snapshot.m_State == SimulatorState::PROCESS_CHARACTER_ACTIONS) paidMana = snapshot.m_ManaPlayer1;
  };
  ServerActions player1;
  player1.EncodeSkillActions(sim.m_StageCharacters, actions);
  sim.ApplyServerRoundActions(std::make_shared<const ServerRoundActions>(player1, ServerActions()), driver.NextSeeds());
  EXPECT_NE(sim.m_SimResult.m_EndState, EndState::ERROR);
  // When the actions are paid, the opener's discount reaches only the second card: 2 + (4 - 3) + 5
  // = 8 against 7 mana gives -1. Validation counted 5 for the same cards, which is why it lets
  // them through.
  EXPECT_EQ(paidMana, 7 - (2 + 1 + 5)) << "the mana may go below zero";
}

TEST_F(SimulatorRoundTest, TheFourthNonInstantOfAPlayerIsItsCloser) {
  struct Case {
    std::vector<std::string> cards;
    std::optional<std::string> closer;
  };
  // Slash is fifth in the list but the fourth that counts, so exactly one of the cards before it
  // is an instant. Without Slash only three count and there is no closer.
  const std::vector<Case> cases = {
      {{MatchIds::kJab, Testing::FixtureIds::kGuard, MatchIds::kCut, MatchIds::kOpener, MatchIds::kSlash},
       std::string(MatchIds::kSlash)},
      {{MatchIds::kJab, Testing::FixtureIds::kGuard, MatchIds::kCut, MatchIds::kOpener}, std::nullopt},
  };
  for (const Case& c : cases) {
    Testing::MatchDriver& driver = Sandbox(2, c.cards);
    ASSERT_TRUE(driver.AdvanceToWaiting());
    Simulator& sim = driver.Sim();
    // Plenty of mana, so the costs of the cards play no part in the result.
    sim.m_SimBoard->m_ManaPlayer1 = 20;
    std::vector<CharacterAction> actions;
    for (std::size_t i = 0; i < c.cards.size(); ++i) {
      // The cards are shared out over the two heroes of player 1.
      const CharacterPtr& hero = sim.m_StageCharacters[i % 2];
      const SkillPtr card = hero->GetSkill(c.cards[i]);
      // Integer division gives the hand slot: cards 0, 2 and 4 fill slots 0, 1 and 2 of the first
      // hero, cards 1 and 3 slots 0 and 1 of the second.
      hero->m_Hand[i / 2] = card;
      const bool aimed = card->GetSelectableTargetType() != TargetType::UNDEFINED;
      // With two heroes a side, index 2 is the first enemy. Cards that select no target are sent
      // without one.
      actions.emplace_back(true, card, hero, aimed ? sim.m_StageCharacters[2] : nullptr);
    }
    // Differs from both a card id and no closer at all, so a callback that never ran can't pass
    // the case that expects none.
    std::optional<std::string> closer = "unset";
    sim.m_VisualizationRequestCallback = [&](const SimulatorStateSnapshot& snapshot) {
      if (snapshot.m_State == SimulatorState::PROCESS_CHARACTER_ACTIONS) {
        closer = sim.m_SkillResolutionContext->m_CloserSkillPlayer1;
      }
    };
    ServerActions player1;
    player1.EncodeSkillActions(sim.m_StageCharacters, actions);
    sim.ApplyServerRoundActions(std::make_shared<const ServerRoundActions>(player1, ServerActions()),
                                driver.NextSeeds());
    EXPECT_NE(sim.m_SimResult.m_EndState, EndState::ERROR) << int(sim.m_SimResult.m_ErrorCode);
    EXPECT_EQ(closer.value_or("none"), c.closer.value_or("none"));
  }
}

TEST_F(SimulatorRoundTest, OnlyTheLocalSidesCardDrawsAreShown) {
  Testing::MatchDriver& driver = Sandbox();
  PlayRound();
  PlayRound();
  int32_t draws = 0;
  for (const SimulatorStateSnapshot& snapshot : SnapshotsOf(SimulatorState::END_OF_ROUND)) {
    for (const CombatStateSnapshot& event : *snapshot.m_CombatStateSnapshots) {
      // A charged ultimate is shown for either side.
      if (event.m_EffectType != CombatEffectType::DRAW || event.m_CardId == Testing::FixtureIds::kFinale) continue;
      ++draws;
      // A pointer to the list's own element, valid here because the stage list isn't changed in
      // the loop.
      const CharacterPtr* drawer = nullptr;
      for (const CharacterPtr& character : driver.Sim().m_StageCharacters) {
        if (character->m_Id == event.m_TargetId) drawer = &character;
      }
      ASSERT_NE(drawer, nullptr);
      EXPECT_TRUE((*drawer)->m_IsPlayer) << event.m_TargetId.value_or("");
    }
  }
  // Keeps the test from passing when no draw was shown at all.
  EXPECT_GE(draws, 3) << "each local hero draws at the end of a round";
}

}  // namespace
}  // namespace Raid
