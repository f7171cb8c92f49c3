/*
 * Checks which powers enter a match's pool, in which rounds they are offered, how the rarity is
 * reached and how a missing choice of power or target is completed. Match data and database
 * records are changed before the fixture starts, while the round, pool and selection are set on
 * the running board. A recording random then shows how many numbers a step took and with which
 * bounds, since these belong to the behaviour of a seeded match as much as the result does.
 * Outcomes that would depend on the seed are avoided through fixed chances, single candidates or
 * sorted results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/gameplay_alteration.h"
#include "sim/records/tutorial_config.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/recording_random.h"
#include "sim/testing/simulator_fixture.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;
using Testing::RecordingRandom;

// The defaults pass the inclusion and mode conditions of BuildPowersPool, so a test changes only
// the one field it is about.
Power MakePower(const std::string& id, RarityType rarity, std::vector<ItemFilter> filters = {}) {
  Power power;
  power.m_PowerDefId = id;
  power.m_Include = true;
  power.m_PowerModeFlag = PowerModeFlag::BOTH;
  power.m_Rarity = rarity;
  power.m_Filters = std::move(filters);
  return power;
}

// An unset list and an empty one look the same here, so tests that care about the difference ask
// has_value() themselves.
std::vector<std::string> IdsOf(const std::optional<std::vector<Power>>& powers) {
  std::vector<std::string> ids;
  if (powers) {
    for (const Power& power : *powers) ids.push_back(power.m_PowerDefId.value_or("?"));
  }
  return ids;
}

PowerTiersByElo Tiers(int32_t elo, std::vector<PowerTierData> tiers) {
  PowerTiersByElo record;
  record.m_Elo = elo;
  // The same tiers are repeated for three offers, because rounds 2, 3 and 4 read the entries 0, 1
  // and 2.
  record.m_TiersByOffer = std::vector<PowerTiersByOffer>(3, PowerTiersByOffer{std::move(tiers)});
  return record;
}

class PowerOfferTest : public ::testing::Test {
 protected:
  // A PvP board in `round`, the match generator recording its draws.
  Simulator& StartPvp(int32_t round) {
    // The round is set and the recorder installed after the start, so the board exists and m_Draws
    // holds only what the test itself causes.
    Simulator& simulator = fixture_.Start();
    random_ = &fixture_.UseRandom(std::make_unique<RecordingRandom>(3));
    fixture_.board().m_CurrentRound = round;
    return simulator;
  }

  // A training match of raid "raid_0100" scripted by `tutorial`.
  Simulator& StartTraining(TutorialConfig tutorial, int32_t round) {
    fixture_.match.m_Type = SimulationType::TRAINING;
    fixture_.match.m_RaidDefId = "raid_0100";
    // The script must be in the table before the match starts and under the same id as the match's
    // raid, which is the key used to look it up.
    fixture_.record.m_TutorialConfigs->Add("raid_0100", std::make_shared<TutorialConfig>(std::move(tutorial)));
    Simulator& simulator = fixture_.Start();
    random_ = &fixture_.UseRandom(std::make_unique<RecordingRandom>(3));
    fixture_.board().m_CurrentRound = round;
    return simulator;
  }

  Testing::SimulatorFixture fixture_;
  // Borrowed from the fixture, and null until one of the Start methods has run.
  RecordingRandom* random_ = nullptr;
};

TEST_F(PowerOfferTest, TheTierWalkRaisesByChanceAndStopsAtTheLastTier) {
  struct Case {
    float first;
    float second;
    int32_t tier;
    RarityType rarity;
    std::size_t draws;
    // A second offer starts where the first ended; at the last tier it
    // draws nothing.
    std::size_t drawsOfTheNextOffer;
  };
  // Chances of 0 and 100 make the result independent of the rolls, which lie between 0 and 99. In
  // the second row the first roll raises the tier to 1 and the next stops there: two draws, and
  // one more in the next offer. In the third row two rolls reach the last tier, where the next
  // offer draws nothing.
  const Case cases[] = {
      {0.0f, 100.0f, 0, RarityType::COMMON, 1, 1},
      {100.0f, 0.0f, 1, RarityType::RARE, 2, 1},
      {100.0f, 100.0f, 2, RarityType::EPIC, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
    Testing::SimulatorFixture fixture;
    fixture.record.m_PowersTierData = std::vector<PowerTiersByElo>{
        Tiers(0, {{RarityType::COMMON, c.first}, {RarityType::RARE, c.second}, {RarityType::EPIC, 100.0f}})};
    Simulator& simulator = fixture.Start();
    auto& random = fixture.UseRandom(std::make_unique<RecordingRandom>(11));
    fixture.board().m_CurrentRound = 2;
    EXPECT_EQ(simulator.DrawPowerRarity(5), c.rarity);
    EXPECT_EQ(fixture.board().m_CurrentPowerTier, c.tier);
    ASSERT_EQ(random.m_Draws.size(), c.draws);
    for (const RecordingRandom::Draw& draw : random.m_Draws) EXPECT_EQ(draw.m_Max, 100);
    // Round 3 reads the second offer's tiers, which equal the first's, so only the tier kept on
    // the board can change the number of draws.
    fixture.board().m_CurrentRound = 3;
    EXPECT_EQ(simulator.DrawPowerRarity(5), c.rarity);
    EXPECT_EQ(random.m_Draws.size(), c.draws + c.drawsOfTheNextOffer);
  }
}

TEST_F(PowerOfferTest, SomeRaritiesNeedNoDraw) {
  struct Case {
    SimulationType type;
    int32_t stage;
    int32_t round;
    RarityType expected;
  };
  // The first two rows sit on both sides of the stage limit of 18. The third reaches the threshold
  // of 5 passed below exactly, which is enough for LEGENDARY.
  const Case cases[] = {
      {SimulationType::TRAINING, 17, 2, RarityType::COMMON},
      {SimulationType::RAID_PVE, 18, 2, RarityType::RARE},
      {SimulationType::PVP, 0, 5, RarityType::LEGENDARY},
  };
  for (const Case& c : cases) {
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = c.type;
    fixture.match.m_InitialStage = c.stage;
    Simulator& simulator = fixture.Start();
    auto& random = fixture.UseRandom(std::make_unique<RecordingRandom>(11));
    fixture.board().m_CurrentRound = c.round;
    EXPECT_EQ(simulator.DrawPowerRarity(5), c.expected);
    EXPECT_TRUE(random.m_Draws.empty());
  }
}

TEST_F(PowerOfferTest, TheTiersComeFromTheLastRecordAtOrBelowTheElo) {
  struct Case {
    int32_t maxElo;
    RarityType expected;
  };
  // Single-tier tables draw nothing; the first record counts whatever its Elo.
  const Case cases[] = {
      {0, RarityType::COMMON}, {299, RarityType::COMMON}, {450, RarityType::EPIC}, {900, RarityType::EPIC}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxElo);
    Testing::SimulatorFixture fixture;
    // The records descend on purpose, to show that list order decides. For 0 and 299 no record
    // fits and the first one, COMMON, is used. For 900 both 500 and 300 fit and the later one,
    // EPIC, wins, so RARE never comes out.
    fixture.record.m_PowersTierData =
        std::vector<PowerTiersByElo>{Tiers(1000, {{RarityType::COMMON, 50.0f}}),
                                     Tiers(500, {{RarityType::RARE, 50.0f}}), Tiers(300, {{RarityType::EPIC, 50.0f}})};
    fixture.match.m_Player1.m_MaxELO = c.maxElo;
    Simulator& simulator = fixture.Start();
    fixture.board().m_CurrentRound = 3;
    EXPECT_EQ(simulator.DrawPowerRarity(5), c.expected);
  }
}

TEST_F(PowerOfferTest, TheOfferEloIsTheLowerMaximumInOnlinePvp) {
  fixture_.match.m_Player1.m_MaxELO = 800;
  fixture_.match.m_Player2 = PlayerInfo();
  fixture_.match.m_Player2->m_MaxELO = 600;
  EXPECT_EQ(fixture_.Start().GetPowerOfferElo(), 600);

  // The raid gets the same two players, so only the kind of match explains why the lower value is
  // ignored.
  Testing::SimulatorFixture raid;
  raid.match.m_Type = SimulationType::RAID_PVE;
  raid.match.m_Player1.m_MaxELO = 800;
  raid.match.m_Player2 = fixture_.match.m_Player2;
  EXPECT_EQ(raid.Start().GetPowerOfferElo(), 800);
}

TEST_F(PowerOfferTest, OfferRoundsDependOnTheKind) {
  struct Case {
    SimulationType type;
    std::vector<int32_t> offerRounds;
  };
  const Case cases[] = {
      {SimulationType::PVP, {2, 3, 4}}, {SimulationType::SANDBOX, {2, 3, 4}}, {SimulationType::TOURNAMENT, {2, 3, 4}},
      {SimulationType::RAID_PVE, {2}},  {SimulationType::TRAINING, {2}},      {SimulationType::ENDLESS_PVE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = c.type;
    fixture.Start();
    // Without a filled pool no round would be an offer round and the rows could not be told apart.
    fixture.board().m_PowersPool = std::vector<Power>{MakePower("power_x", RarityType::COMMON)};
    const SimConfig& config = *fixture.simulator().m_MatchData->m_SimConfig;
    std::vector<int32_t> rounds;
    // The range goes past both ends of the offer rounds, so an offer in round 1 or 5 would show up
    // too.
    for (int32_t round = 1; round <= 6; ++round) {
      if (Simulator::IsPowerOfferRound(round, config, &fixture.board())) rounds.push_back(round);
    }
    EXPECT_EQ(rounds, c.offerRounds);
    EXPECT_FALSE(Simulator::IsPowerOfferRound(2, config, nullptr));
    // The pool is now empty but still set, which is a different case from the unset pool of a
    // match that never built one.
    fixture.board().m_PowersPool->clear();
    EXPECT_FALSE(Simulator::IsPowerOfferRound(2, config, &fixture.board()));
  }
}

TEST_F(PowerOfferTest, APvpPoolNeedsTheAddItemsAlteration) {
  Simulator& simulator = StartPvp(2);
  simulator.BuildPowersPool();
  EXPECT_FALSE(fixture_.board().m_PowersPool.has_value());
  EXPECT_FALSE(simulator.OfferPowers());

  // Having an alteration is not enough: one of another type leaves the pool unset as well.
  fixture_.board().m_GameplayAlteration =
      std::make_shared<GameplayAlteration>(std::nullopt, std::nullopt, GameplayAlterationType::POWER, "power_0001");
  simulator.BuildPowersPool();
  EXPECT_FALSE(fixture_.board().m_PowersPool.has_value());
}

TEST_F(PowerOfferTest, ThePoolTakesTheIncludedPowersTheMatchAllows) {
  const auto raids = [](const char* raid) {
    return std::make_shared<const std::vector<std::string>>(std::vector<std::string>{raid});
  };
  struct Candidate {
    const char* id;
    std::function<void(Power&)> change;
  };
  // Each candidate differs from power_plain in one respect, so a wrong entry in the pool points to
  // a single condition. The last one is exclusive but has no raid list, which must lead to refusal
  // and not to a null access.
  const Candidate candidates[] = {
      {"power_plain", [](Power&) {}},
      {"power_excluded", [](Power& p) { p.m_Include = false; }},
      {"power_expert", [](Power& p) { p.m_MinimumEloRequired = 501; }},
      {"power_mech", [](Power& p) { p.m_ModificationType = ModificationType::MECH; }},
      {"power_pve", [](Power& p) { p.m_PowerModeFlag = PowerModeFlag::PVE; }},
      {"power_pvp", [](Power& p) { p.m_PowerModeFlag = PowerModeFlag::PVP; }},
      {"power_here",
       [&](Power& p) {
         p.m_PowerModeFlag = PowerModeFlag::EXCLUSIVE;
         p.m_RaidIDs = raids("raid_0001");
       }},
      {"power_elsewhere",
       [&](Power& p) {
         p.m_PowerModeFlag = PowerModeFlag::EXCLUSIVE;
         p.m_RaidIDs = raids("raid_0002");
       }},
      {"power_nowhere", [](Power& p) { p.m_PowerModeFlag = PowerModeFlag::EXCLUSIVE; }},
  };
  // The fixture's own powers are removed, so the expected list contains candidates only.
  fixture_.record.powers->clear();
  for (const Candidate& candidate : candidates) {
    Power power = MakePower(candidate.id, RarityType::COMMON);
    candidate.change(power);
    fixture_.record.powers->push_back(power);
  }
  // One below the 501 that power_expert requires, so this is the highest Elo that still shuts it
  // out.
  fixture_.match.m_Player1.m_MaxELO = 500;

  Simulator& simulator = StartPvp(1);
  fixture_.board().m_GameplayAlteration =
      std::make_shared<GameplayAlteration>(std::nullopt, std::nullopt, GameplayAlterationType::ADD_ITEMS, "mech");
  simulator.BuildPowersPool();
  // power_mech stays out although the alteration's text is "mech": the comparison uses the board's
  // m_PowerModificationType, which this test leaves as it is. The ids come in database order.
  EXPECT_EQ(IdsOf(fixture_.board().m_PowersPool), (std::vector<std::string>{"power_plain", "power_pvp", "power_here"}));

  // A raid never builds a pool from the database.
  Testing::SimulatorFixture raid;
  raid.match.m_Type = SimulationType::RAID_PVE;
  Simulator& raidSimulator = raid.Start();
  // Sharing the alteration that worked above leaves the kind of match as the only reason for the
  // missing pool.
  raid.board().m_GameplayAlteration = fixture_.board().m_GameplayAlteration;
  raidSimulator.BuildPowersPool();
  EXPECT_FALSE(raid.board().m_PowersPool.has_value());
}

TEST_F(PowerOfferTest, AnOfferDrawsUpToThreePowersOfTheDrawnRarity) {
  // One tier only: the rarity is COMMON without a tier draw.
  fixture_.record.m_PowersTierData = std::vector<PowerTiersByElo>{Tiers(0, {{RarityType::COMMON, 50.0f}})};
  Simulator& simulator = StartPvp(2);
  fixture_.board().m_PowersPool =
      std::vector<Power>{MakePower("power_a", RarityType::COMMON), MakePower("power_b", RarityType::RARE),
                         MakePower("power_c", RarityType::COMMON)};
  ASSERT_TRUE(simulator.OfferPowers());
  // Two COMMON candidates give the bounds 2 and then 1, as a picked power leaves the list. The
  // last pick is drawn as well, although only one power remains.
  ASSERT_EQ(random_->m_Draws.size(), 2u);
  EXPECT_EQ(random_->m_Draws[0].m_Max, 2);
  EXPECT_EQ(random_->m_Draws[1].m_Max, 1);
  std::vector<std::string> offered = IdsOf(fixture_.board().m_RandomPowerSelection);
  // Which of the two comes first depends on the seed, so the ids are sorted before they are
  // compared.
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"power_a", "power_c"}));

  // Three of five candidates.
  fixture_.board().m_PowersPool = std::vector<Power>(5, MakePower("power_d", RarityType::COMMON));
  ASSERT_TRUE(simulator.OfferPowers());
  EXPECT_EQ(fixture_.board().m_RandomPowerSelection->size(), 3u);
}

TEST_F(PowerOfferTest, AnOfferWithoutCandidatesKeepsThePreviousSelection) {
  fixture_.record.m_PowersTierData = std::vector<PowerTiersByElo>{Tiers(0, {{RarityType::EPIC, 50.0f}})};
  Simulator& simulator = StartPvp(3);
  fixture_.board().m_PowersPool = std::vector<Power>{MakePower("power_a", RarityType::COMMON)};
  fixture_.board().m_RandomPowerSelection = std::vector<Power>{MakePower("power_old", RarityType::RARE)};
  // The only tier is EPIC and the pool has only a COMMON power. The result is still true, because
  // it reports the round and not a new selection.
  EXPECT_TRUE(simulator.OfferPowers());
  EXPECT_EQ(IdsOf(fixture_.board().m_RandomPowerSelection), std::vector<std::string>{"power_old"});
  EXPECT_TRUE(random_->m_Draws.empty());
}

TEST_F(PowerOfferTest, ForcedItemsAreOfferedInOrder) {
  struct Case {
    bool smallFirstOffer;
    int32_t round;
    std::vector<std::string> expected;
  };
  // With a small first offer, round 2 takes item 0, round 3 items 1 to 3 and round 4 items 4 to 6.
  // Without it, round 4 starts at 3 * 4 - 6 = 6 and ends at item 8, which is why the script below
  // needs nine items.
  const Case cases[] = {
      {true, 2, {"power_100"}},
      {true, 3, {"power_101", "power_102", "power_103"}},
      {true, 4, {"power_104", "power_105", "power_106"}},
      {false, 2, {"power_100", "power_101", "power_102"}},
      {false, 4, {"power_106", "power_107", "power_108"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.smallFirstOffer) + " round " + std::to_string(c.round));
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = SimulationType::TRAINING_ARENA;
    fixture.match.m_RaidDefId = "raid_0100";
    TutorialConfig tutorial;
    tutorial.m_SmallFirstOffer = c.smallFirstOffer;
    for (int i = 0; i < 9; ++i) {
      const std::string id = "power_" + std::to_string(100 + i);
      fixture.record.powers->push_back(MakePower(id, RarityType::COMMON));
      tutorial.m_ForcedItems.push_back(id);
    }
    fixture.record.m_TutorialConfigs->Add("raid_0100", std::make_shared<TutorialConfig>(tutorial));
    Simulator& simulator = fixture.Start();
    // The offer comes from the script, but without this call the pool would be unset and
    // OfferPowers would return false.
    simulator.BuildPowersPool();
    EXPECT_EQ(IdsOf(fixture.board().m_PowersPool), tutorial.m_ForcedItems);
    fixture.board().m_CurrentRound = c.round;
    ASSERT_TRUE(simulator.OfferPowers());
    EXPECT_EQ(IdsOf(fixture.board().m_RandomPowerSelection), c.expected);
  }
}

TEST_F(PowerOfferTest, ATutorialThatSkipsItemsOffersNothing) {
  TutorialConfig tutorial;
  tutorial.m_SkipItems = true;
  // The forced item is there to show that m_SkipItems goes first: with the flag off, it would fill
  // the pool.
  tutorial.m_ForcedItems = {Ids::kAmulet};
  Simulator& simulator = StartTraining(tutorial, 2);
  simulator.BuildPowersPool();
  EXPECT_FALSE(fixture_.board().m_PowersPool.has_value());
  // A pool is put in by hand so that the two refusals below can come only from the script and not
  // from a missing pool.
  fixture_.board().m_PowersPool = std::vector<Power>{MakePower("power_a", RarityType::COMMON)};
  EXPECT_FALSE(Simulator::IsPowerOfferRound(2, *simulator.m_MatchData->m_SimConfig, &fixture_.board()));
  EXPECT_FALSE(simulator.OfferPowers());
}

TEST_F(PowerOfferTest, OffersPreferCharactersWhoseRoleSuitsThePower) {
  // Player 1: Knight (TANK), Sage (HEALER).
  Simulator& simulator = StartPvp(2);
  fixture_.board().m_RandomPowerSelection = std::vector<Power>{
      MakePower("power_tank", RarityType::COMMON, {ItemFilter::TANK, ItemFilter::SHIELDER}),
      MakePower("power_plain", RarityType::COMMON), MakePower("power_heal", RarityType::COMMON, {ItemFilter::HEALER})};
  const auto describe = [](const std::vector<Simulator::PowerOffer>& offers) {
    std::vector<std::string> pairs;
    for (const Simulator::PowerOffer& offer : offers) {
      pairs.push_back(*offer.m_Power.m_PowerDefId + ">" + offer.m_Character->m_Id);
    }
    return pairs;
  };
  // The Knight shares TANK with the first power, and the power's second filter does no harm. Since
  // suited pairs exist, the unsuited ones, such as the tank power for the Sage, are dropped.
  EXPECT_EQ(describe(simulator.BuildPowerOffers(true)),
            (std::vector<std::string>{"power_tank>Knight_HERO_00", "power_heal>Sage_HERO_01"}));

  // Without a suited pair the other offers count; a power without filters
  // is never offered.
  fixture_.board().m_RandomPowerSelection =
      std::vector<Power>{MakePower("power_crit", RarityType::COMMON, {ItemFilter::CRIT_DEALER}),
                         MakePower("power_plain", RarityType::COMMON)};
  // Neither hero has CRIT_DEALER, so the second list is returned, holding one pair for each hero
  // able to take an item.
  EXPECT_EQ(describe(simulator.BuildPowerOffers(true)),
            (std::vector<std::string>{"power_crit>Knight_HERO_00", "power_crit>Sage_HERO_01"}));
  // Player 2's side: the enemy heroes.
  EXPECT_EQ(describe(simulator.BuildPowerOffers(false)),
            (std::vector<std::string>{"power_crit>Sage_ENEMY_HERO_00", "power_crit>Knight_ENEMY_HERO_01"}));
}

TEST_F(PowerOfferTest, TheComputerCompletesAMissingChoice) {
  Simulator& simulator = StartPvp(2);
  fixture_.board().m_RandomPowerSelection =
      std::vector<Power>{MakePower("power_tank", RarityType::COMMON, {ItemFilter::TANK})};
  const CharacterPtr knight = fixture_.board().m_AllyCharacters[0];
  const CharacterPtr sage = fixture_.board().m_AllyCharacters[1];

  // Both given: nothing to draw.
  std::optional<Power> power = MakePower("power_tank", RarityType::COMMON);
  // The Sage does not suit a tank power, but a choice already made is kept and not improved.
  CharacterPtr target = sage;
  simulator.ChoosePowerAndTarget(power, target, true);
  EXPECT_EQ(target, sage);
  EXPECT_TRUE(random_->m_Draws.empty());

  // Neither: the only offer, drawn from one.
  power.reset();
  target = nullptr;
  // The Knight is the only suited hero, so there is one offer; power and target come together from
  // the single draw Next(0, 1).
  simulator.ChoosePowerAndTarget(power, target, true);
  ASSERT_TRUE(power.has_value());
  EXPECT_EQ(power->m_PowerDefId, "power_tank");
  EXPECT_EQ(target, knight);
  ASSERT_EQ(random_->m_Draws.size(), 1u);
  EXPECT_EQ(random_->m_Draws[0].m_Max, 1);

  // A power without a target: the target is drawn among those who can take
  // an item (the Knight already holds one in a PvP match).
  knight->EquipItem("power_other");
  random_->m_Draws.clear();
  target = nullptr;
  simulator.ChoosePowerAndTarget(power, target, true);
  EXPECT_EQ(target, sage);
  ASSERT_EQ(random_->m_Draws.size(), 1u);
  EXPECT_EQ(random_->m_Draws[0].m_Max, 1);
}

TEST_F(PowerOfferTest, ASideWhereNobodyCanTakeAnItemGetsNoTargetAfterTheDraw) {
  Simulator& simulator = StartPvp(2);
  fixture_.board().m_RandomPowerSelection = std::vector<Power>{MakePower("power_a", RarityType::COMMON)};
  // With every hero of the side holding an item, BuildPowerOffers finds no pair, and the power has
  // to come from the plain draw over the selection.
  for (const CharacterPtr& hero : fixture_.board().m_AllyCharacters) hero->EquipItem("power_other");
  std::optional<Power> power;
  CharacterPtr target;
  simulator.ChoosePowerAndTarget(power, target, true);
  ASSERT_TRUE(power.has_value());
  EXPECT_EQ(power->m_PowerDefId, "power_a");
  EXPECT_EQ(target, nullptr);
  // No offers; the random power Next(0, 1), then the target Next(0, 0), a
  // draw the backend also makes, and nobody to receive the power.
  ASSERT_EQ(random_->m_Draws.size(), 2u);
  EXPECT_EQ(random_->m_Draws[0].m_Max, 1);
  EXPECT_EQ(random_->m_Draws[1], (RecordingRandom::Draw{0, 0, 0}));
}

TEST_F(PowerOfferTest, AScriptedRoundChoosesTheTutorialsItemAndTarget) {
  TutorialConfig tutorial;
  TutorialConfig::EnemyActions round2;
  round2.m_Round = 2;
  // Both ids are needed, as an entry with only one of them is ignored. The target is named by its
  // definition id, not by the id of the character on the board.
  round2.m_ItemChoice = {std::string("power_heal"), std::string("hero_0002")};
  tutorial.m_EnemyActions = {round2};
  fixture_.match.m_Stages = {{Ids::kWolf}};
  Simulator& simulator = StartTraining(tutorial, 2);
  // The scripted power is second in the selection, so taking simply the first one would fail the
  // test.
  fixture_.board().m_RandomPowerSelection =
      std::vector<Power>{MakePower("power_tank", RarityType::COMMON), MakePower("power_heal", RarityType::COMMON)};
  std::optional<Power> power;
  CharacterPtr target;
  simulator.ChoosePowerAndTarget(power, target, true);
  ASSERT_TRUE(power.has_value());
  EXPECT_EQ(power->m_PowerDefId, "power_heal");
  EXPECT_EQ(target, fixture_.board().m_AllyCharacters[1]);
  // The script supplied both power and target, so neither fallback draw was reached.
  EXPECT_TRUE(random_->m_Draws.empty());
}

TEST_F(PowerOfferTest, RemovingAPowerMovesTheLastIntoItsPlace) {
  struct Case {
    const char* removed;
    std::vector<std::string> expected;
  };
  // Removing power_a from a, b, c puts c in its place and leaves c, b. Removing the last entry
  // moves nothing, and an unknown id leaves the pool as it was. The new order matters because
  // candidates are later drawn by position.
  const Case cases[] = {
      {"power_a", {"power_c", "power_b"}},
      {"power_c", {"power_a", "power_b"}},
      {"power_z", {"power_a", "power_b", "power_c"}},
  };
  Simulator& simulator = StartPvp(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    fixture_.board().m_PowersPool =
        std::vector<Power>{MakePower("power_a", RarityType::COMMON), MakePower("power_b", RarityType::COMMON),
                           MakePower("power_c", RarityType::COMMON)};
    // The argument is a newly made power, so the entry to remove has to be found by its values and
    // not by its address.
    simulator.RemovePowerFromPool(MakePower(c.removed, RarityType::COMMON));
    EXPECT_EQ(IdsOf(fixture_.board().m_PowersPool), c.expected);
  }
  // Without a power nothing is removed: the three entries are those of the last row, whose unknown
  // id took none away either.
  simulator.RemovePowerFromPool(std::nullopt);
  EXPECT_EQ(fixture_.board().m_PowersPool->size(), 3u);
}

}  // namespace
}  // namespace Raid
