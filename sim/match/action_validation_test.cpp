/*
 * Tests that a round's inputs are accepted or refused with the right result code, and that raid
 * shop purchases move the right amount of gold. The first fixture builds a simulator by hand and
 * calls the checks directly on lists made from short play descriptions. The second drives a live
 * match until it waits for actions and sends it whole records, so decoding is covered too. Some of
 * those matches are then played back from their replay, where a refused round must end the
 * playback with an error instead of stalling it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/match_driver.h"
#include "sim/testing/match_fixture.h"

namespace Raid {
namespace {

namespace Ids = Testing::MatchIds;
namespace Fixture = Testing::FixtureIds;

// The order matters: RefusedRoundTest names Strike and Mend by their list positions 0 and 1.
// kFinale is not listed because it is the ultimate, which heroes keep apart from these cards.
const std::vector<std::string> kAllCards = {Fixture::kStrike, Fixture::kMend, Fixture::kGuard, Ids::kJab,
                                            Ids::kCut,        Ids::kSlash,    Ids::kOpener,    Ids::kParry};

// One action: the hero at a stage position plays a card (the owner's card
// unless `owner` names another position) at a stage position, -1 for none.
struct Play {
  // In the three-against-three match positions 0 to 2 are player 1's heroes and 3 to 5 the
  // opponent's, so caster 0 with target 3 plays at an enemy.
  int caster;
  std::string card;
  int target = -1;
  // Names another hero to get a card whose owner is not its caster; the card still goes into the
  // caster's hand.
  int owner = -1;
  // False leaves the hand as it is, for the cases about cards that are not held.
  bool inHand = true;
};

class ActionValidationTest : public ::testing::Test {
 protected:
  ActionValidationTest() { Testing::LoadMatchDatabase(database_); }

  // Player 1's board of a three-against-three match; every hero holds all
  // the test cards in its list, and none in its hand yet.
  Simulator& Build(SimulationType kind = SimulationType::PVP, bool againstPlayer = true) {
    // Replaces the simulator, so references into the previous one's characters end here, and Card
    // and Actions need this call before them.
    simulator_ = std::make_unique<Simulator>(
        database_, std::make_shared<const MatchData>(Testing::MakeVersusMatch(kind, 20, againstPlayer, 3, kAllCards)),
        true, true);
    simulator_->BuildStageCharacters();
    for (const CharacterPtr& character : simulator_->m_StageCharacters) {
      // One empty slot more than there are cards, nine in all, so Actions finds room for one copy
      // of each card and the ultimate as well.
      character->m_Hand = SkillList(kAllCards.size() + 1);
    }
    return *simulator_;
  }

  SkillPtr Card(int owner, const std::string& card) const {
    const CharacterPtr& hero = simulator_->m_StageCharacters[static_cast<std::size_t>(owner)];
    return card == Fixture::kFinale ? hero->m_Ultimate : hero->GetSkill(card);
  }

  // Besides building the list this deals the cards to their casters' hands, so lists built on the
  // same simulator add up there.
  std::vector<CharacterAction> Actions(const std::vector<Play>& plays, bool player1 = true) {
    std::vector<CharacterAction> actions;
    for (const Play& play : plays) {
      const CharacterPtr& caster = simulator_->m_StageCharacters[static_cast<std::size_t>(play.caster)];
      const SkillPtr card = Card(play.owner < 0 ? play.caster : play.owner, play.card);
      if (play.inHand) {
        // Takes the first empty slot. The search result is used directly, so a hero needs an empty
        // slot for each card dealt.
        SkillList& hand = caster->m_Hand;
        *std::find(hand.begin(), hand.end(), nullptr) = card;
      }
      actions.emplace_back(
          player1, card, caster,
          play.target < 0 ? nullptr : simulator_->m_StageCharacters[static_cast<std::size_t>(play.target)]);
    }
    return actions;
  }

  GameDatabase database_;
  // Declared after database_, so it is destroyed before the database it was built with.
  std::unique_ptr<Simulator> simulator_;
};

TEST_F(ActionValidationTest, EachCheckHasItsResultCode) {
  struct Case {
    const char* name;
    std::vector<Play> plays;
    int32_t mana;
    ActionResult expected;
  };
  // A mana of 20 keeps the cost out of the way where another code is expected. The repeated Strike
  // case also holds two instants, Guard and Parry, and shows that the repeat is reported first.
  // With 7 mana Slash and Strike fit, and Jab beside them is too much; the ultimate passes with 0.
  // The other hero's Strike is dealt to its caster, so the owner is all that is wrong with it.
  const std::vector<Case> cases = {
      {"one instant and four other skills",
       {{0, Fixture::kGuard}, {0, Fixture::kStrike, 3}, {1, Ids::kJab, 4}, {2, Ids::kCut, 3}, {1, Ids::kOpener, 5}},
       20,
       ActionResult::SUCCESS},
      {"a second instant", {{0, Fixture::kGuard}, {1, Ids::kParry}}, 20, ActionResult::TOO_MANY_INSTANTS},
      {"a fifth other skill",
       {{0, Fixture::kStrike, 3}, {1, Ids::kJab, 4}, {2, Ids::kCut, 3}, {1, Ids::kOpener, 5}, {0, Ids::kSlash, 3}},
       20,
       ActionResult::TOO_MANY_SKILLS},
      {"the same card twice comes first",
       {{0, Fixture::kGuard}, {1, Ids::kParry}, {0, Fixture::kStrike, 3}, {2, Fixture::kStrike, 3}},
       20,
       ActionResult::REPEATED_SKILL},
      {"more than the mana",
       {{0, Ids::kSlash, 3}, {1, Ids::kJab, 3}, {2, Fixture::kStrike, 3}},
       7,
       ActionResult::NOT_ENOUGH_MANA},
      {"exactly the mana", {{0, Ids::kSlash, 3}, {2, Fixture::kStrike, 3}}, 7, ActionResult::SUCCESS},
      {"an ultimate costs no mana", {{0, Fixture::kFinale}}, 0, ActionResult::SUCCESS},
      {"another hero's card", {{0, Fixture::kStrike, 3, 1}}, 20, ActionResult::WRONG_CASTER},
      {"a card not in the hand", {{0, Fixture::kStrike, 3, -1, false}}, 20, ActionResult::CARD_NOT_IN_HAND},
      {"an enemy card at an ally", {{0, Fixture::kStrike, 1}}, 20, ActionResult::INVALID_TARGET},
      {"an ally card at an enemy", {{0, Fixture::kMend, 3}}, 20, ActionResult::INVALID_TARGET},
      {"an enemy card without a target", {{0, Fixture::kStrike}}, 20, ActionResult::INVALID_TARGET},
      {"an ally card without a target", {{0, Fixture::kMend}}, 20, ActionResult::INVALID_TARGET},
      {"a target for a card that takes none", {{0, Fixture::kGuard, 3}}, 20, ActionResult::TARGET_SHOULD_BE_NULL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, because Actions fills the hands and would leave its cards to the
    // next one.
    Simulator& simulator = Build();
    simulator.m_SimBoard->m_ManaPlayer1 = c.mana;
    const std::vector<CharacterAction> actions = Actions(c.plays);
    EXPECT_EQ(simulator.ValidateRoundActions(std::nullopt, std::nullopt, actions, std::nullopt, nullptr, nullptr, true),
              c.expected);
  }
}

TEST_F(ActionValidationTest, MulliganAndPowerChoicesAreCheckedAgainstTheOffers) {
  Simulator& simulator = Build();
  simulator.m_SimBoard->m_ManaPlayer1 = 20;
  const Power amulet = database_.Powers().At(Fixture::kAmulet);
  const Power banner = database_.Powers().At(Fixture::kBanner);
  const std::vector<Power> offered = {amulet};
  const CharacterPtr& ally = simulator.m_StageCharacters[1];
  const CharacterPtr& enemy = simulator.m_StageCharacters[3];
  // Slot 1 is empty, so the search through the options has to get past a null entry to reach Cut.
  const std::vector<SkillPtr> options = {Card(0, Fixture::kStrike), nullptr, Card(2, Ids::kCut)};
  const std::vector<CharacterAction> none;
  const std::vector<CharacterAction> strike = Actions({{0, Fixture::kStrike, 3}});
  // Must not be dealt: the case that uses it shows that the mulligan alone gets it through the
  // hand check.
  const std::vector<CharacterAction> unheld = Actions({{2, Ids::kCut, 3, -1, false}});

  struct Case {
    const char* name;
    const std::vector<CharacterAction>* actions;
    std::optional<Power> power;
    CharacterPtr powerTarget;
    SkillPtr mulligan;
    ActionResult expected;
  };
  // A missing power target is asked for only while a card with a mana cost is counted, so the same
  // choice passes with no card and fails beside Strike. Mend is one of hero 1's cards but not
  // among the options, so it is refused as a mulligan.
  const std::vector<Case> cases = {
      {"an offered power on an ally", &strike, amulet, ally, nullptr, ActionResult::SUCCESS},
      {"a power not offered", &none, banner, ally, nullptr, ActionResult::POWER_NOT_OFFERED},
      {"a power on an enemy", &none, amulet, enemy, nullptr, ActionResult::INVALID_PERK_TARGET},
      {"a power without a target and no card", &none, amulet, nullptr, nullptr, ActionResult::SUCCESS},
      {"a power without a target beside a card", &strike, amulet, nullptr, nullptr, ActionResult::INVALID_PERK_TARGET},
      {"an offered mulligan card", &none, std::nullopt, nullptr, options[2], ActionResult::SUCCESS},
      {"the mulligan card counts as in the hand", &unheld, std::nullopt, nullptr, options[2], ActionResult::SUCCESS},
      {"a mulligan card not offered", &none, std::nullopt, nullptr, Card(1, Fixture::kMend),
       ActionResult::INVALID_MULLIGAN},
  };
  // One simulator serves the whole table, because ValidateRoundActions is const and leaves nothing
  // behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(simulator.ValidateRoundActions(offered, options, *c.actions, c.power, c.powerTarget, c.mulligan, true),
              c.expected);
  }
}

TEST_F(ActionValidationTest, WhatIsCheckedDependsOnWhatTheSimulatorKnows) {
  struct Case {
    const char* name;
    SimulationType kind;
    bool againstPlayer;
    bool forPlayer1;
    std::vector<Play> plays;
    ActionResult expected;
  };
  // In the first two cases player 2 acts on player 1's board: a Strike that is not in the hand
  // passes, but hero 3 aiming at its own ally 4 does not. A sandbox has both sides local, so the
  // same unheld card is refused there, while a Strike at ally 1 passes. The training case breaks
  // the repeat, owner, hand and target rules at once and is still accepted.
  const std::vector<Case> cases = {
      {"the opponent's hand is unknown in a live match",
       SimulationType::PVP,
       true,
       false,
       {{3, Fixture::kStrike, 0, -1, false}},
       ActionResult::SUCCESS},
      {"but its targets are checked",
       SimulationType::PVP,
       true,
       false,
       {{3, Fixture::kStrike, 4, -1, false}},
       ActionResult::INVALID_TARGET},
      {"a sandbox knows both hands",
       SimulationType::SANDBOX,
       false,
       false,
       {{3, Fixture::kStrike, 0, -1, false}},
       ActionResult::CARD_NOT_IN_HAND},
      {"and checks no target", SimulationType::SANDBOX, false, true, {{0, Fixture::kStrike, 1}}, ActionResult::SUCCESS},
      {"training takes anything",
       SimulationType::TRAINING_ARENA,
       false,
       true,
       {{0, Fixture::kStrike, 1, 2, false}, {0, Fixture::kStrike, 1, 2, false}},
       ActionResult::SUCCESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simulator& simulator = Build(c.kind, c.againstPlayer);
    simulator.m_SimBoard->m_ManaPlayer1 = 20;
    // c.forPlayer1 decides which of the two is read, so both are set.
    simulator.m_SimBoard->m_ManaPlayer2 = 20;
    const std::vector<CharacterAction> actions = Actions(c.plays, c.forPlayer1);
    EXPECT_EQ(simulator.ValidateRoundActions(std::nullopt, std::nullopt, actions, std::nullopt, nullptr, nullptr,
                                             c.forPlayer1),
              c.expected);
  }
}

TEST_F(ActionValidationTest, PlannedActionsKeepInstantsFirstAndCanBeRemovedAndSwapped) {
  Simulator& simulator = Build();
  const CharacterPtr& knight = simulator.m_StageCharacters[0];
  const CharacterPtr& sage = simulator.m_StageCharacters[1];
  simulator.AddAttemptedAction(Card(0, Fixture::kStrike), knight, simulator.m_StageCharacters[3]);
  simulator.AddAttemptedAction(Card(1, Ids::kJab), sage, simulator.m_StageCharacters[3]);
  // Parry is an instant, so it is put before the two cards planned earlier.
  simulator.AddAttemptedAction(Card(1, Ids::kParry), sage, nullptr);
  const auto order = [&simulator] {
    std::vector<std::string> ids;
    for (const CharacterAction& action : simulator.m_PlayerAttemptedActions)
      ids.push_back(*action.m_Skill->m_SkillDefId);
    return ids;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{Ids::kParry, Fixture::kStrike, Ids::kJab}));
  EXPECT_TRUE(simulator.SwapAttemptedActions(*knight, *Card(0, Fixture::kStrike), *sage, *Card(1, Ids::kJab)));
  EXPECT_EQ(order(), (std::vector<std::string>{Ids::kParry, Ids::kJab, Fixture::kStrike}));
  // Cut was not planned, so the first search fails and Jab must stay where it is.
  EXPECT_FALSE(simulator.SwapAttemptedActions(*knight, *Card(0, Ids::kCut), *sage, *Card(1, Ids::kJab)));
  // Jab is planned, but by the sage; the knight's own copy must not match it.
  EXPECT_FALSE(simulator.RemoveAttemptedAction(*knight, *Card(0, Ids::kJab)));
  EXPECT_TRUE(simulator.RemoveAttemptedAction(*sage, *Card(1, Ids::kJab)));
  EXPECT_EQ(order(), (std::vector<std::string>{Ids::kParry, Fixture::kStrike}));
}

TEST_F(ActionValidationTest, RaidPerksCostTheirPriceAndGiveUpHalfOfIt) {
  // The fixture's rarities cost 10 x (number + 1): COMMON (1) 20, so a perk
  // given up brings 10.
  struct Case {
    const char* name;
    std::vector<std::string> inventory;
    std::vector<std::string> bought;
    int32_t goldChange;
    int32_t deltaChange;
  };
  // The swap brings 10 and costs 20, so gold falls by 10 and the delta stays 0, as there is no net
  // gain. Giving one up raises both by 10.
  const std::vector<Case> cases = {
      {"buying one", {}, {Fixture::kAmuletPerk}, -20, 0},
      {"keeping one", {Fixture::kAmuletPerk}, {Fixture::kAmuletPerk}, 0, 0},
      {"giving one up", {Fixture::kAmuletPerk}, {}, 10, 10},
      {"swapping one", {Fixture::kAmuletPerk}, {Fixture::kStrikeRunePerk}, -10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new board for each case lets m_DeltaGold be compared directly; on a shared one the gains
    // would add up.
    Simulator& simulator = Build();
    SimBoard& board = *simulator.m_SimBoard;
    board.m_RaidPerksInventory = c.inventory;
    board.m_Gold = 100;
    std::vector<Perk> perks;
    for (const std::string& id : c.bought) perks.push_back(database_.Perks().At(id));
    simulator.SettleRaidPerkInventory(perks);
    EXPECT_EQ(board.m_Gold, 100 + c.goldChange);
    EXPECT_EQ(board.m_DeltaGold, c.deltaChange);
    EXPECT_EQ(board.m_RaidPerksInventory, c.bought);
  }
}

// ---- refused rounds ------------------------------------------------------------

class RefusedRoundTest : public ActionValidationTest {
 protected:
  // A live match against another person, from player 1's side, waiting for
  // round 1's actions.
  Testing::MatchDriver& Live() {
    // Replaces the last match, so references taken from its Sim() end here. The driver brings its
    // own simulator; simulator_ stays empty in these tests, so Card and Actions, which read it,
    // cannot be used.
    driver_ = std::make_unique<Testing::MatchDriver>(
        database_, Testing::MakeVersusMatch(SimulationType::PVP, 20, true, 3, kAllCards), true, 21);
    EXPECT_TRUE(driver_->AdvanceToWaiting());
    return *driver_;
  }

  std::unique_ptr<Testing::MatchDriver> driver_;
};

TEST_F(RefusedRoundTest, BadRoundActionsRefuseTheRoundWithTheirCode) {
  // Makes a record with nothing but actions, each given as caster, skill position and target. 255
  // as caster or target stands for none.
  const auto side = [](std::vector<SkillAction> actions) {
    ServerActions record;
    record.actions = std::move(actions);
    return record;
  };
  // std::nullopt is a side that sent nothing, which is accepted, so the error can come only from
  // the other side's record.
  const auto round = [](const std::optional<ServerActions>& player1, const std::optional<ServerActions>& player2) {
    return std::make_shared<ServerRoundActions>(player1, player2);
  };
  // Knight 0 holds Strike (list position 0) in hand in every case.
  constexpr uint8_t kStrikeSlot = 0;
  // The slot emptied on hero 4 to make a card of the opponent that this board does not know.
  constexpr uint8_t kMendSlot = 1;
  struct Case {
    const char* name;
    // Gets the simulator because some cases change it before the round is applied.
    std::function<std::shared_ptr<ServerRoundActions>(Simulator&)> make;
    ActionResult code;
    bool player1Error;
  };
  // A caster index outside the stage has to be caught while decoding: the later checks answer a
  // missing caster with CARD_NOT_IN_HAND, not with WRONG_CASTER. The last value of a case follows
  // the side whose record is bad.
  const std::vector<Case> cases = {
      {"a missing target",
       [&](Simulator&) {
         return round(side({{0, kStrikeSlot, 255}}), std::nullopt);
       },
       ActionResult::INVALID_TARGET, true},
      {"a missing power target",
       [&](Simulator& sim) {
         // The power has to be on offer, or the round would be refused with POWER_NOT_OFFERED
         // before its target matters. Strike is needed as well, since a power without a target
         // passes when no card is played.
         sim.m_SimBoard->m_RandomPowerSelection = std::vector<Power>{database_.Powers().At(Fixture::kAmulet)};
         ServerActions record = side({{0, kStrikeSlot, 3}});
         record.powers = std::vector<PowerAction>{{0, 255}};
         return round(record, std::nullopt);
       },
       ActionResult::INVALID_PERK_TARGET, true},
      {"a caster index of none",
       [&](Simulator&) {
         return round(side({{255, kStrikeSlot, 3}}), std::nullopt);
       },
       ActionResult::WRONG_CASTER, true},
      {"a caster index past the stage",
       [&](Simulator&) {
         // The stage holds six heroes, 0 to 5.
         return round(std::nullopt, side({{9, kStrikeSlot, 0}}));
       },
       ActionResult::WRONG_CASTER, false},
      {"a skill index past the caster's cards",
       [&](Simulator&) {
         // The hero's list holds eight cards, so 40 is well past its end.
         return round(side({{0, 40, 3}}), std::nullopt);
       },
       ActionResult::CARD_NOT_IN_HAND, true},
      {"an unknown skill instance",
       [&](Simulator& sim) {
         // The three cases with this emptied slot differ in the instances sent: one with an
         // unknown skill id, an empty list, and no list. Each must end as CARD_NOT_IN_HAND and not
         // as an action that has no skill.
         sim.m_StageCharacters[4]->m_Skills[kMendSlot] = nullptr;
         auto r = round(std::nullopt, side({{4, kMendSlot, 3}}));
         r->m_SkillInstances2 = SkillInstanceList{SkillInstanceData(1, 0, "skill_9999")};
         return r;
       },
       ActionResult::CARD_NOT_IN_HAND, false},
      {"no skill instance for a hidden card",
       [&](Simulator& sim) {
         sim.m_StageCharacters[4]->m_Skills[kMendSlot] = nullptr;
         auto r = round(std::nullopt, side({{4, kMendSlot, 3}}));
         r->m_SkillInstances2 = SkillInstanceList{};
         return r;
       },
       ActionResult::CARD_NOT_IN_HAND, false},
      {"a hidden card without instances",
       [&](Simulator& sim) {
         sim.m_StageCharacters[4]->m_Skills[kMendSlot] = nullptr;
         return round(std::nullopt, side({{4, kMendSlot, 3}}));
       },
       ActionResult::CARD_NOT_IN_HAND, false},
      {"a mulligan index past the options",
       [&](Simulator&) {
         ServerActions record;
         // An offer has three slots, so 7 is outside it.
         record.mulligan = 7;
         return round(record, std::nullopt);
       },
       ActionResult::INVALID_MULLIGAN, true},
      {"a power index past the offer",
       [&](Simulator&) {
         ServerActions record;
         // Power 3 for hero 0: the target exists, so the index of the power is what gets the round
         // refused.
         record.powers = std::vector<PowerAction>{{3, 0}};
         return round(record, std::nullopt);
       },
       ActionResult::POWER_NOT_OFFERED, true},
      {"a perk for a hero index of none",
       [&](Simulator&) {
         ServerActions record;
         // The perk itself exists, so the hero index is the only thing wrong.
         record.perks = std::vector<PerkAction>{{Fixture::kAmuletPerk, 255}};
         return round(record, std::nullopt);
       },
       ActionResult::INVALID_PERK_TARGET, true},
      {"text that is not a record",
       [&](Simulator&) {
         auto r = std::make_shared<ServerRoundActions>();
         // Well-formed JSON that still cannot be read as a record. The JsonError is caught while
         // the side is decoded and becomes UNKNOWN_ERROR for player 2, whose text it is.
         r->SetText2("{\"actions\": [{\"caster\": 3, \"skill\": 0, \"target\": 999}]}");
         return r;
       },
       ActionResult::UNKNOWN_ERROR, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::MatchDriver& driver = Live();
    Simulator& sim = driver.Sim();
    const CharacterPtr& knight = sim.m_StageCharacters[0];
    // Dealt by hand so that hero 0's Strike passes the hand check and the case's own fault decides
    // the code.
    knight->m_Hand[0] = knight->m_Skills[kStrikeSlot];
    sim.ApplyServerRoundActions(c.make(sim), driver.NextSeeds());
    EXPECT_EQ(sim.m_SimResult.m_EndState, EndState::ERROR);
    EXPECT_EQ(sim.m_SimResult.m_ErrorCode, c.code);
    EXPECT_EQ(sim.m_SimResult.m_Player1Error, c.player1Error);
    EXPECT_EQ(sim.m_State, SimulatorState::PROCESS_CHARACTER_ACTIONS) << "the round is not played";

    // The client then surrenders, which ends the match.
    sim.RequestSurrender(1);
    EXPECT_EQ(sim.m_State, SimulatorState::SIMULATION_COMPLETE);
    EXPECT_FALSE(sim.m_SimResult.m_LocalSideWon);
  }
}

TEST_F(RefusedRoundTest, ARoundWithoutRecordOrSeedsIsRefused) {
  {
    Testing::MatchDriver& driver = Live();
    // Without a record the round is entered and refused there, so the state has moved on from
    // waiting.
    driver.Sim().ApplyServerRoundActions(nullptr, driver.NextSeeds());
    EXPECT_EQ(driver.Sim().m_SimResult.m_EndState, EndState::ERROR);
    EXPECT_EQ(driver.Sim().m_State, SimulatorState::PROCESS_CHARACTER_ACTIONS);
  }
  {
    Testing::MatchDriver& driver = Live();
    // Too few seeds are noticed earlier, before the waiting state is left.
    driver.Sim().ApplyServerRoundActions(std::make_shared<ServerRoundActions>(), {1, 2});
    EXPECT_EQ(driver.Sim().m_SimResult.m_EndState, EndState::ERROR);
    EXPECT_EQ(driver.Sim().m_State, SimulatorState::WAITING_FOR_ENEMY_INPUTS) << "nothing was run";
  }
}

TEST_F(RefusedRoundTest, AReplayThatReachesARefusedRoundEndsWithError) {
  Testing::MatchDriver& driver = Live();
  Simulator& sim = driver.Sim();
  ServerActions bad;
  // No caster gives WRONG_CASTER, the code that the playback has to arrive at again.
  bad.actions = std::vector<SkillAction>{{255, 0, 0}};
  sim.ApplyServerRoundActions(std::make_shared<ServerRoundActions>(bad, std::nullopt), driver.NextSeeds());
  ASSERT_EQ(sim.m_SimResult.m_EndState, EndState::ERROR);
  // Ends the live match, so the playback has both the refused round and a finished match to
  // reproduce.
  sim.RequestSurrender(1);

  const std::unique_ptr<Simulator> back =
      Testing::PlayBack(database_, Testing::MakeVersusMatch(SimulationType::PVP, 20, true, 3, kAllCards), true,
                        *sim.m_ReplayFull, nullptr);
  EXPECT_EQ(back->m_State, SimulatorState::SIMULATION_COMPLETE) << "playback does not stall";
  EXPECT_EQ(back->m_SimResult.m_EndState, EndState::ERROR);
  EXPECT_EQ(back->m_SimResult.m_ErrorCode, ActionResult::WRONG_CASTER);
}

TEST_F(RefusedRoundTest, ARecordedPurchaseOfAPerkTheGameLacksIsRefusedWhenPlayedBack) {
  Testing::MatchDriver& driver = Live();
  Simulator& sim = driver.Sim();
  ServerActions purchases;
  // Hero index 0 is good, so decoding accepts the purchase and only the id is left to be refused.
  purchases.perks = std::vector<PerkAction>{{"perk_9999", 0}};
  sim.ApplyServerRoundActions(std::make_shared<ServerRoundActions>(purchases, std::nullopt), driver.NextSeeds());
  ASSERT_NE(sim.m_SimResult.m_EndState, EndState::ERROR) << "a live round does not buy them";

  // Playback buys the recorded perks in round 1 and looks for their ids first, so the purchase
  // that the live round merely stored is refused here.
  const std::unique_ptr<Simulator> back =
      Testing::PlayBack(database_, Testing::MakeVersusMatch(SimulationType::PVP, 20, true, 3, kAllCards), true,
                        *sim.m_ReplayFull, nullptr);
  EXPECT_EQ(back->m_State, SimulatorState::SIMULATION_COMPLETE);
  EXPECT_EQ(back->m_SimResult.m_EndState, EndState::ERROR);
  EXPECT_EQ(back->m_SimResult.m_ErrorCode, ActionResult::PERK_NOT_IN_SHOP);
}

TEST_F(RefusedRoundTest, AReplayShortOfSeedsEndsWithError) {
  struct Case {
    const char* name;
    std::vector<int32_t> seeds;
    int rounds;
  };
  // Each replay runs out at another point: before the start, inside its first round, and at a
  // round whose seeds are there but whose record is not. Playback must finish with an error in all
  // three instead of waiting for more.
  for (const Case& c : std::vector<Case>{{"no start seeds", {1, 2}, 0},
                                         {"a round short of seeds", {1, 2, 3, 4}, 1},
                                         {"seeds without their round", {1, 2, 3, 4, 5, 6}, 0}}) {
    SCOPED_TRACE(c.name);
    Replay replay;
    replay.EnqueueSeeds(c.seeds);
    // The rounds are empty records, so the error cannot come from an action in them.
    for (int i = 0; i < c.rounds; ++i) replay.EnqueueRound(std::make_shared<const ServerRoundActions>());
    const std::unique_ptr<Simulator> back = Testing::PlayBack(
        database_, Testing::MakeVersusMatch(SimulationType::SANDBOX, 20, false), true, replay, nullptr);
    EXPECT_EQ(back->m_State, SimulatorState::SIMULATION_COMPLETE);
    EXPECT_EQ(back->m_SimResult.m_EndState, EndState::ERROR);
  }
}

}  // namespace
}  // namespace Raid
