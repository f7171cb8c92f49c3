/*
 * Exercises a Simulator's setup and the changes made to it by direct calls: the order of the stage
 * characters, perks, instant power effects, the power pool and the board's gameplay alterations.
 * Each test builds a simulator from fixture match data through the shared fixture class, calls the
 * method under test and reads the public fields of the board and the characters. Only the
 * alteration test runs the match itself; the others work on the state that BuildStageCharacters
 * leaves. Building again replaces the simulator, so references and board pointers from an earlier
 * build must not be used afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/gameplay_alteration.h"
#include "sim/records/moveset.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/match_fixture.h"

namespace Raid {
namespace {

namespace Fixture = Testing::FixtureIds;

class MatchSetupTest : public ::testing::Test {
 protected:
  MatchSetupTest() { Testing::LoadMatchDatabase(database_); }

  // The stage characters are built here because the tests index m_StageCharacters at once. The
  // returned reference holds until the next Build, which destroys the simulator behind it; a
  // CharacterPtr kept by a test should be fetched again from the new one.
  Simulator& Build(MatchData match, bool player1 = true) {
    simulator_ =
        std::make_unique<Simulator>(database_, std::make_shared<const MatchData>(std::move(match)), player1, true);
    simulator_->BuildStageCharacters();
    // An empty callable takes the snapshots, so a test that causes one needs no client to receive
    // it.
    simulator_->m_VisualizationRequestCallback = [](const SimulatorStateSnapshot&) {};
    return *simulator_;
  }
  // The player1 flag selects whose view the simulator takes: with false, player 1's characters
  // stand on the board's enemy side.
  Simulator& BuildVersus(SimulationType kind = SimulationType::PVP, bool player1 = true) {
    return Build(Testing::MakeVersusMatch(kind, 20, true), player1);
  }

  // Declared before simulator_, so it is destroyed after it: the simulator is built from this
  // database and must not outlive it.
  GameDatabase database_;
  std::unique_ptr<Simulator> simulator_;
};

// Stage order is fixed by player, not by view. With player1 false, index 0 is the first of
// m_EnemyCharacters and its m_IsPlayer is false, while index 5 belongs to the viewing player.
// Character indices in recorded inputs rely on this order, since both views have to resolve them
// to the same character.
TEST_F(MatchSetupTest, TheStageListsPlayer1sSideFirstOnEitherBoard) {
  for (const bool player1 : {true, false}) {
    Simulator& simulator = BuildVersus(SimulationType::PVP, player1);
    ASSERT_EQ(simulator.m_StageCharacters.size(), 6u);
    const SimBoard& board = *simulator.m_SimBoard;
    const CharacterList& first = player1 ? board.m_AllyCharacters : board.m_EnemyCharacters;
    EXPECT_EQ(simulator.m_StageCharacters[0], first[0]);
    EXPECT_EQ(simulator.m_StageCharacters[0]->m_IsPlayer, player1);
    EXPECT_EQ(simulator.m_StageCharacters[5]->m_IsPlayer, !player1);
  }
}

TEST_F(MatchSetupTest, AnItemPerkGrantsItsPowerAndIsShown) {
  Simulator& simulator = BuildVersus(SimulationType::PVP, false);
  const CharacterPtr enemyOfPlayer2 = simulator.m_StageCharacters[0];  // player 1's knight
  simulator.ApplyPerk(database_.Perks().At(Fixture::kAmuletPerk), enemyOfPlayer2, false);
  const SimBoard& board = *simulator.m_SimBoard;
  // The power is filed under the owner's player number, not under ally or enemy: the knight is an
  // enemy in this view, yet the entry lands in player 1's lists. Ids and targets are parallel, one
  // target per power.
  EXPECT_EQ(board.m_IdsPowersPlayer1, (std::vector<std::string>{Fixture::kAmulet}));
  EXPECT_EQ(board.m_IdsPowerTargetsPlayer1, (std::vector<std::string>{"hero_0001"}));
  EXPECT_TRUE(board.m_IdsPowersPlayer2.empty());
  EXPECT_EQ(enemyOfPlayer2->m_EquippedItems, (std::vector<std::string>{Fixture::kAmulet}));
  // The last argument of ApplyPerk was false, so the perk is not recorded as a raid shop purchase
  // even though its item is equipped.
  EXPECT_FALSE(enemyOfPlayer2->m_RaidShopPerks.has_value());
  ASSERT_EQ(simulator.m_CombatStateSnapshots.size(), 1u);
  EXPECT_EQ(simulator.m_CombatStateSnapshots[0].m_EffectType, CombatEffectType::ITEM_EQUIPPED);
  EXPECT_EQ(simulator.m_CombatStateSnapshots[0].m_ItemEquipped, Fixture::kAmulet);

  // True is passed here so that a purchase would be recorded if there were one; the list must stay
  // missing, not become empty.
  simulator.ApplyPerk(std::nullopt, enemyOfPlayer2, true);
  EXPECT_FALSE(enemyOfPlayer2->m_RaidShopPerks.has_value()) << "an empty perk slot does nothing";
}

TEST_F(MatchSetupTest, ARunePerkFromTheRaidShopRunesItsSkillOnce) {
  Simulator& simulator = Build(Testing::MakeRaidMatch(6, 0, 20));
  const CharacterPtr knight = simulator.m_StageCharacters[0];
  // The deck is filled first, so that the later checks can see the plain card leave it and the
  // runed one enter.
  knight->SetUpDeck(Simulator::HAND_SIZE);
  const SkillPtr plain = knight->GetSkill(Fixture::kStrike);
  ASSERT_FALSE(plain->m_RuneId.has_value());
  // The plain card is also put among the mulligan options, as a rune has to replace the card
  // wherever it is held. The null entries check that empty option slots are passed over.
  simulator.m_MulliganOptionsPlayer1 = std::vector<SkillPtr>{plain, nullptr, nullptr};
  const Perk& rune = database_.Perks().At(Fixture::kStrikeRunePerk);

  simulator.ApplyPerk(rune, knight, false);
  EXPECT_EQ(knight->GetSkill(Fixture::kStrike), plain) << "outside the raid shop a rune perk changes nothing";

  simulator.ApplyPerk(rune, knight, true);
  const SkillPtr runed = knight->GetSkill(Fixture::kStrike);
  // The rune arrives as a new skill object in place of the old one, so the test compares pointers;
  // owner and level must carry over to the new object.
  ASSERT_NE(runed, plain);
  EXPECT_EQ(runed->m_RuneId, Fixture::kSharpRune);
  EXPECT_EQ(runed->m_OwnerId, knight->m_Id);
  EXPECT_EQ(runed->m_Level, plain->m_Level);
  EXPECT_NE(std::find(knight->m_Deck.begin(), knight->m_Deck.end(), runed), knight->m_Deck.end());
  // Together with the line before, this shows a replacement: adding the runed card while leaving
  // the plain one would pass the first check alone.
  EXPECT_EQ(std::find(knight->m_Deck.begin(), knight->m_Deck.end(), plain), knight->m_Deck.end());
  EXPECT_EQ((*simulator.m_MulliganOptionsPlayer1)[0], runed);

  simulator.ApplyPerk(rune, knight, true);
  EXPECT_EQ(knight->GetSkill(Fixture::kStrike), runed) << "a runed skill keeps its rune";
  // Three calls were made but two entries are expected: the call with false left no record, and
  // the two with true each left one.
  EXPECT_EQ(knight->m_RaidShopPerks->size(), 2u) << "but the perk is still recorded";
}

// Each case sets the elements of player 1's three characters and asks for the factor of the middle
// one. Fire, fire, water gives 2 because repeats count once; fire, nature, normal also gives 2, as
// NORMAL adds nothing to the element count.
TEST_F(MatchSetupTest, StatChangeFactorsCountTheSidesCharacters) {
  struct Case {
    const char* name;
    std::vector<Element> elements;
    bool firstDead;
    StatsMultiplierType type;
    const char* factor;
  };
  const std::vector<Case> cases = {
      {"no factor", {Element::FIRE, Element::FIRE, Element::WATER}, false, StatsMultiplierType::NONE, "1"},
      {"elements of fire, fire, water",
       {Element::FIRE, Element::FIRE, Element::WATER},
       false,
       StatsMultiplierType::ELEMENT_AMOUNT,
       "2"},
      {"elements of fire, nature, normal",
       {Element::FIRE, Element::NATURE, Element::NORMAL},
       false,
       StatsMultiplierType::ELEMENT_AMOUNT,
       "2"},
      {"fire heroes", {Element::FIRE, Element::WATER, Element::FIRE}, false, StatsMultiplierType::FIRE_HEROES, "2"},
      {"water heroes", {Element::FIRE, Element::WATER, Element::FIRE}, false, StatsMultiplierType::WATER_HEROES, "1"},
      {"the dead count",
       {Element::FIRE, Element::WATER, Element::FIRE},
       true,
       StatsMultiplierType::ALIVE_TOTAL_HEROES,
       "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh simulator per case keeps the elements and the dead flag of one case out of the next.
    Simulator& simulator = BuildVersus();
    for (std::size_t i = 0; i < 3; ++i) simulator.m_StageCharacters[i]->m_Element = c.elements[i];
    // The other side's characters are not counted.
    for (std::size_t i = 3; i < 6; ++i) simulator.m_StageCharacters[i]->m_Element = Element::NATURE;
    // The dead character is index 0 while the factor is asked for index 1, so the count of 3
    // includes a dead teammate despite the type's name.
    simulator.m_StageCharacters[0]->m_IsAlive = !c.firstDead;
    EXPECT_EQ(simulator.GetStatsMultiplier(*simulator.m_StageCharacters[1], c.type), Decimal::Parse(c.factor));
  }

  Simulator& simulator = BuildVersus();
  Character& knight = *simulator.m_StageCharacters[0];
  // Maximum health is the base plus the stat changes: 300 + 50 = 350, which gives the factor 3.5,
  // one for every 100 health with the fraction kept.
  knight.m_BaseStats.m_Health = 300;
  knight.m_StatChanges[0] = CharacterStats(50, 0, 0, 0, 0);
  EXPECT_EQ(simulator.GetStatsMultiplier(knight, StatsMultiplierType::TARGET_MAX_HEALTH), Decimal::Parse("3.5"));
}

TEST_F(MatchSetupTest, InstantPowerEffectsActByTheMatchLevel) {
  Simulator& simulator = BuildVersus(SimulationType::SANDBOX);  // match level 5
  const CharacterPtr knight = simulator.m_StageCharacters[0];
  const int32_t health = knight->m_Health;

  PowerEffect stats;
  stats.m_InstantEffect = InstantEffectType::STAT_CHANGES;
  stats.m_StatChangesExpiration = Expiration::NEVER;
  stats.m_StatsMultiplier = StatsMultiplierType::ALIVE_TOTAL_HEROES;
  // Row n gives n attack, so the result tells which row was read: level 5 takes the fifth row, and
  // 5 times the factor 3 is 15, where the fourth row would give 12.
  for (int32_t level = 1; level <= 5; ++level) stats.m_StatChangesPerLevel.emplace_back(0, level, 0, 0, 0);
  simulator.ApplyInstantPowerEffect(knight, stats);
  EXPECT_EQ(knight->GetTotalStatChanges().m_Attack, 5 * 3) << "level 5's row, three characters";
  EXPECT_EQ(knight->m_Health, health);
  ASSERT_FALSE(simulator.m_CombatStateSnapshots.empty());
  EXPECT_EQ(simulator.m_CombatStateSnapshots.back().m_EffectType, CombatEffectType::STAT_CHANGES);

  PowerEffect cheaper;
  cheaper.m_InstantEffect = InstantEffectType::MANA_ALTERATION;
  cheaper.m_ManaAlterationSkillType = ManaAlterationSkillType::ANY;
  cheaper.m_ManaAlterationEffectType = ManaAlterationEffectType::DECREASE;
  cheaper.m_Amount = 1;
  simulator.ApplyInstantPowerEffect(knight, cheaper);
  ASSERT_TRUE(knight->m_ManaAlterationEnchantments.has_value());
  // Asks for the computed cost as well as the stored enchantment, since the decrease of 1 matters
  // only once GetSkillManaCost takes it into account.
  EXPECT_EQ(knight->GetSkillManaCost(*knight->GetSkill(Fixture::kStrike)), 1);

  PowerEffect maximum;
  maximum.m_InstantEffect = InstantEffectType::MAXIMUM_MANA;
  simulator.ApplyInstantPowerEffect(knight, maximum);
  // The effect was applied to one knight of player 1, yet the mana per turn and both players'
  // current mana go to 12.
  EXPECT_EQ(simulator.m_SimBoard->m_ManaPerTurn, 12);
  EXPECT_EQ(simulator.m_SimBoard->m_ManaPlayer1, 12);
  EXPECT_EQ(simulator.m_SimBoard->m_ManaPlayer2, 12);

  PowerEffect tooHigh = stats;
  // Two rows remain while the match level still asks for the fifth. The copy keeps the effect type
  // and multiplier of `stats`, so the short table is the only difference from the call that
  // succeeded.
  tooHigh.m_StatChangesPerLevel.resize(2);
  EXPECT_THROW(simulator.ApplyInstantPowerEffect(knight, tooHigh), std::out_of_range)
      << "a level beyond the table is not substituted";
}

TEST_F(MatchSetupTest, APowersStatusEffectScalesWithoutTheRoundsCardsPlayed) {
  // A new stage's modifier power is applied in the middle of a round, when
  // the round's resolution context has counted the cards played so far.
  Simulator& simulator = BuildVersus(SimulationType::SANDBOX);  // match level 5
  const CharacterPtr knight = simulator.m_StageCharacters[0];
  simulator.m_SkillResolutionContext = std::make_unique<SkillResolutionContext>(true, 3, 6, 6);
  // Both players' counters are non-zero, so using either side's count would show up in the amount.
  simulator.m_SkillResolutionContext->m_SpellsPlayedThisRoundPlayer1 = 2;
  simulator.m_SkillResolutionContext->m_SpellsPlayedThisRoundPlayer2 = 2;

  PowerEffect poison;
  poison.m_InstantEffect = InstantEffectType::APPLY_STATUS_EFFECT;
  poison.m_StatusEffect = Simulator::CreateStatusEffectData(database_, Fixture::kPoison, true, 0);
  poison.m_StatusEffect->m_Multiplier = MultiplierType::SPELLS_PLAYED_THIS_ROUND;
  poison.m_StatusEffect->m_MultiplierValue = Decimal(3);
  // Five rows let match level 5 find its amount.
  poison.m_StatusEffectAmountPerLevel = std::vector<Decimal>(5, Decimal(4));
  simulator.ApplyInstantPowerEffect(knight, poison);
  EXPECT_EQ(knight->GetStatusEffectAmount(StatusEffectType::POISON), Decimal(4))
      << "level 5's amount and nothing for the cards played";
}

// Removal does not keep the order: taking a out of {a, b, c} puts c in slot 0 and shortens the
// list, giving {c, b}. The exact order is compared because anything that picks from the pool by
// index depends on it. Removing a power that is no longer there, or an empty optional, leaves the
// pool as it is.
TEST_F(MatchSetupTest, RemovingAPowerFromThePoolMovesTheLastIntoItsPlace) {
  Simulator& simulator = BuildVersus();
  const Power a = database_.Powers().At(Fixture::kAmulet);
  const Power b = database_.Powers().At(Fixture::kBanner);
  const Power c = database_.Powers().At(Fixture::kCharm);
  std::optional<std::vector<Power>>& pool = simulator.m_SimBoard->m_PowersPool;
  pool = std::vector<Power>{a, b, c};
  simulator.RemovePowerFromPool(a);
  EXPECT_EQ(*pool, (std::vector<Power>{c, b}));
  simulator.RemovePowerFromPool(a);
  simulator.RemovePowerFromPool(std::nullopt);
  EXPECT_EQ(*pool, (std::vector<Power>{c, b}));
}

TEST_F(MatchSetupTest, AlterationsOfTheBoardApplyAtTheStage) {
  struct Case {
    GameplayAlterationType type;
    int32_t mana;
    int32_t lastRound;
    int32_t cardsInHand;
  };
  // Each character opens with one card.
  for (const Case& c : std::vector<Case>{{GameplayAlterationType::POWERFUL_START, 12, 6, 2},
                                         {GameplayAlterationType::ROUND_4, 6, 4, 1},
                                         {GameplayAlterationType::ADD_ITEMS, 6, 6, 1}}) {
    SCOPED_TRACE(int(c.type));
    Simulator& simulator = Build(Testing::MakeVersusMatch(SimulationType::SANDBOX, 20, false));
    // The alteration is set after the build and before the run, because its effects on mana,
    // rounds and cards are applied while the match starts.
    simulator.m_SimBoard->m_GameplayAlteration =
        std::make_shared<GameplayAlteration>("name", "description", c.type, std::nullopt);
    if (c.type == GameplayAlterationType::ADD_ITEMS) {
      simulator.SetPowerModificationType();
      // The modification type comes from the alteration's last argument: without one the type is
      // NONE, and "mech" gives MECH.
      EXPECT_EQ(simulator.m_SimBoard->m_PowerModificationType, ModificationType::NONE);
      simulator.m_SimBoard->m_GameplayAlteration =
          std::make_shared<GameplayAlteration>("name", "description", c.type, "mech");
      simulator.SetPowerModificationType();
      EXPECT_EQ(simulator.m_SimBoard->m_PowerModificationType, ModificationType::MECH);
      continue;
    }
    // These are the three start seeds of a match. The run stops when it needs the player's inputs,
    // so the checks below read the opening state.
    simulator.SetSeedsAndRun({1, 2, 3}, true);
    ASSERT_EQ(simulator.m_State, SimulatorState::PLAYER_GET_INPUTS);
    EXPECT_EQ(simulator.m_SimBoard->m_ManaPlayer1, c.mana);
    EXPECT_EQ(simulator.m_SimBoard->m_ManaPlayer2, c.mana);
    EXPECT_EQ(simulator.m_SimBoard->m_LastRoundPVP, c.lastRound);
    // Index 5 is on player 2's side, so the extra card of POWERFUL_START is seen to reach the
    // opponent too.
    EXPECT_EQ(simulator.m_StageCharacters[5]->CountHandSkills(false), c.cardsInHand);
  }
}

}  // namespace
}  // namespace Raid
