// The computer's whole round: moveset and hand procedures with their target
// prediction, on fixture matches.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/database/game_database.h"
#include "sim/database/skill_factory.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/moveset.h"
#include "sim/testing/combat_world.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/recording_random.h"
#include "sim/testing/simulator_fixture.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;
using Testing::RecordingRandom;

// Answers ranged draws from a script while it lasts (recording them), then
// as the seeded generator.
class ScriptedRandom : public RecordingRandom {
 public:
  explicit ScriptedRandom(std::deque<int32_t> values) : RecordingRandom(9), m_Values(std::move(values)) {}
  using RecordingRandom::Next;
  int32_t Next(int32_t minValue, int32_t maxValue) override {
    if (m_Values.empty()) return RecordingRandom::Next(minValue, maxValue);
    const int32_t value = m_Values.front();
    m_Values.pop_front();
    m_Draws.push_back({minValue, maxValue, value});
    return value;
  }

 private:
  std::deque<int32_t> m_Values;
};

std::vector<std::string> Describe(const std::vector<CharacterAction>& actions) {
  std::vector<std::string> lines;
  for (const CharacterAction& action : actions) {
    lines.push_back(action.m_Caster->m_Id + " " + action.m_Skill->m_SkillDefId.value_or("?") + " > " +
                    (action.m_Target ? action.m_Target->m_Id : "none"));
  }
  return lines;
}

class EnemyRoundTest : public ::testing::Test {
 protected:
  // Gives the character a hand of the fixture skills with these ids,
  // built from their records.
  void GiveHand(const CharacterPtr& character, const std::vector<const char*>& skillIds) {
    character->SetUpDeck(3);
    for (std::size_t i = 0; i < skillIds.size(); ++i) {
      character->m_Hand.at(i) = CreateSkill(fixture_.database.Skills().At(skillIds[i]), fixture_.database, nullptr,
                                            character->m_Id, 1, 0, std::nullopt);
    }
  }

  Testing::SimulatorFixture fixture_;
};

// A raid stage of three wolves; each wolf's moveset is one Bite for 2 mana.
class MovesetRoundTest : public EnemyRoundTest {
 protected:
  Simulator& Start(std::deque<int32_t> draws) {
    fixture_.match.m_Type = SimulationType::RAID_PVE;
    fixture_.match.m_Stages = {{Ids::kWolf, Ids::kWolf, Ids::kWolf}};
    Simulator& simulator = fixture_.Start();
    random_ = &fixture_.UseRandom(std::make_unique<ScriptedRandom>(std::move(draws)));
    fixture_.board().m_ManaPlayer2 = 12;
    return simulator;
  }
  ScriptedRandom* random_ = nullptr;
};

TEST_F(MovesetRoundTest, NobodyAffordingAMovesetLeavesOnlyTheShuffleDraws) {
  Simulator& simulator = Start({});
  fixture_.board().m_ManaPlayer2 = 1;
  simulator.ChooseEnemyMovesetActions(fixture_.board().m_EnemyCharacters);
  EXPECT_TRUE(simulator.m_AllActions.empty());
  ASSERT_EQ(random_->m_Draws.size(), 3u);
  EXPECT_EQ(random_->m_Draws[0].m_Max, 3);
  EXPECT_EQ(random_->m_Draws[1].m_Max, 2);
  EXPECT_EQ(random_->m_Draws[2].m_Max, 1);
}

TEST_F(MovesetRoundTest, EnemiesPlayTheirMovesetsInTheRoundsOrder) {
  // Shuffle: wolf 2, wolf 0, wolf 1. Wolf 2 plays a filler that goes first;
  // wolf 0 (not the last) a two-skill filler; wolf 1, the last, its normal
  // Bite, drawn among one dearest moveset. Then the prediction draw.
  Simulator& simulator = Start({2, 0, 0, 0, 50});
  const CharacterList& wolves = fixture_.board().m_EnemyCharacters;
  Moveset first;
  first.m_SkillIds = {Ids::kBite};
  first.m_ManaCost = 2;
  first.m_Filler = true;
  first.m_GoesFirst = true;
  first.m_Cooldown = 2;
  wolves[2]->m_Movesets = {first};
  Moveset pair;
  pair.m_Index = 1;
  pair.m_SkillIds = {Ids::kBite, Ids::kBite};
  pair.m_ManaCost = 4;
  pair.m_Filler = true;
  wolves[0]->m_Movesets = {pair};
  // The last wolf has a normal moveset and a cheaper one; four skills are
  // already chosen, so a second Bite would be a fifth skill.
  Moveset cheap;
  cheap.m_Index = 2;
  cheap.m_SkillIds = {Ids::kBite};
  cheap.m_ManaCost = 1;
  wolves[1]->m_Movesets.push_back(cheap);
  wolves[1]->m_Movesets.push_back(pair);

  // Player 1's Knight is the weakest hero, and stays so under four Bites.
  fixture_.board().m_AllyCharacters[0]->m_CurHP = 60;
  simulator.ChooseEnemyMovesetActions(wolves);

  const std::string knight = fixture_.board().m_AllyCharacters[0]->m_Id;
  EXPECT_EQ(Describe(simulator.m_AllActions),
            (std::vector<std::string>{
                wolves[2]->m_Id + " skill_0005 > " + knight, wolves[1]->m_Id + " skill_0005 > " + knight,
                wolves[0]->m_Id + " skill_0005 > " + knight, wolves[0]->m_Id + " skill_0005 > " + knight}));
  ASSERT_EQ(random_->m_Draws.size(), 5u);
  EXPECT_EQ(random_->m_Draws[3].m_Max, 1) << "the last wolf draws among its dearest movesets";
  EXPECT_EQ(random_->m_Draws[4].m_Max, 100) << "one prediction draw";
  EXPECT_EQ(wolves[2]->m_Movesets[0].m_CurrentCooldown, 3);
  EXPECT_TRUE(wolves[2]->m_Movesets[0].m_HasBeenUsed);
  EXPECT_EQ(wolves[1]->m_Movesets[0].m_Index, 0);
  EXPECT_TRUE(wolves[1]->m_Movesets[0].m_HasBeenUsed);
  EXPECT_FALSE(wolves[1]->m_Movesets[2].m_HasBeenUsed);
  for (const CharacterAction& action : simulator.m_AllActions) {
    EXPECT_FALSE(action.m_Player1);
    EXPECT_EQ(action.m_Order, 0);
  }
}

// Player 1: Knight (100), Sage (80); player 2: Sage, Knight, each with
// Strike, Mend, Guard and the Knight with the Finale ultimate.
class PredictionTest : public EnemyRoundTest {
 protected:
  Simulator& Start(std::deque<int32_t> draws) {
    Simulator& simulator = fixture_.Start();
    random_ = &fixture_.UseRandom(std::make_unique<ScriptedRandom>(std::move(draws)));
    knight_ = simulator.m_StageCharacters[0];
    sage_ = simulator.m_StageCharacters[1];
    enemySage_ = simulator.m_StageCharacters[2];
    enemyKnight_ = simulator.m_StageCharacters[3];
    return simulator;
  }
  CharacterAction Strike(const CharacterPtr& caster) {
    return CharacterAction(false, caster->GetSkill(Ids::kStrike), caster, nullptr);
  }
  std::vector<std::string> Targets(const std::vector<CharacterAction>& actions) {
    std::vector<std::string> ids;
    for (const CharacterAction& action : actions) ids.push_back(action.m_Target ? action.m_Target->m_Id : "none");
    return ids;
  }

  ScriptedRandom* random_ = nullptr;
  CharacterPtr knight_, sage_, enemySage_, enemyKnight_;
};

TEST_F(PredictionTest, LaterActionsSeeThePredictedDeathsOfEarlierOnes) {
  struct Case {
    int32_t draw;
    int32_t knightHp;
    std::vector<std::string> targets;
  };
  const Case cases[] = {
      // At 30 or more: the weakest living enemy. The first Strike kills the
      // 1-health Knight on the copies, so the second goes to the Sage.
      {30, 1, {"Knight_HERO_00", "Sage_HERO_01"}},
      // Below 30: the second weakest, as long as there are two.
      {29, 1, {"Sage_HERO_01", "Sage_HERO_01"}},
      // A sturdy Knight survives the first Strike and stays the weakest.
      {30, 3000, {"Knight_HERO_00", "Knight_HERO_00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Simulator& simulator = Start({c.draw});
    knight_->m_Health = knight_->m_CurHP = c.knightHp;
    sage_->m_Health = sage_->m_CurHP = 5000;
    const std::vector<CharacterAction> predicted =
        simulator.PredictActionTargets({Strike(enemySage_), Strike(enemyKnight_)}, *random_);
    EXPECT_EQ(Targets(predicted), c.targets);
    // Only copies were hit; the targets are the live characters.
    EXPECT_EQ(knight_->m_CurHP, c.knightHp);
    EXPECT_EQ(sage_->m_CurHP, 5000);
    for (const CharacterAction& action : predicted) {
      EXPECT_TRUE(action.m_Target == knight_ || action.m_Target == sage_);
    }
    ASSERT_EQ(random_->m_Draws.size(), 1u);
  }
}

TEST_F(PredictionTest, ADeadEnemyStillCountsAsACandidateOfLaterChoices) {
  // The Knight died long ago, deep below zero; the Sage is the one living
  // enemy. The first Strike kills her on the copies, so the second finds
  // nobody alive and aims at the weakest dead one: the Knight.
  Simulator& simulator = Start({50});
  knight_->m_IsAlive = false;
  knight_->m_CurHP = -1000;
  sage_->m_CurHP = 1;
  const std::vector<CharacterAction> predicted =
      simulator.PredictActionTargets({Strike(enemySage_), Strike(enemyKnight_)}, *random_);
  EXPECT_EQ(Targets(predicted), (std::vector<std::string>{"Sage_HERO_01", "Knight_HERO_00"}));
  EXPECT_EQ(sage_->m_CurHP, 1);
}

TEST_F(PredictionTest, AnUntargetedSkillStillChangesWhatLaterSkillsSee) {
  Simulator& simulator = Start({50});
  knight_->m_CurHP = 1;
  sage_->m_Health = sage_->m_CurHP = 5000;
  const CharacterAction finale(false, enemyKnight_->m_Ultimate, enemyKnight_, nullptr);
  const std::vector<CharacterAction> predicted = simulator.PredictActionTargets({finale, Strike(enemySage_)}, *random_);
  EXPECT_EQ(Targets(predicted), (std::vector<std::string>{"none", "Sage_HERO_01"}));
  EXPECT_EQ(predicted[0].m_Skill, enemyKnight_->m_Ultimate);
}

TEST_F(PredictionTest, AppendedPredictionsGoBehindWhatTheListHeld) {
  // The same prediction returned and appended; the appended one keeps the
  // list's earlier actions (one of them untargeted, as an untargeted action
  // of the prediction is placed by its own index) in front, unchanged.
  Simulator& simulator = Start({50, 50});
  knight_->m_CurHP = 1;
  sage_->m_Health = sage_->m_CurHP = 5000;
  const CharacterAction finale(false, enemyKnight_->m_Ultimate, enemyKnight_, nullptr);
  const std::vector<CharacterAction> returned = simulator.PredictActionTargets({finale, Strike(enemySage_)}, *random_);
  CharacterAction earlier = Strike(knight_);
  earlier.m_Target = enemySage_;
  earlier.m_Order = 5;
  std::vector<CharacterAction> list = {earlier, CharacterAction(true, sage_->GetSkill(Ids::kMend), sage_, nullptr)};
  simulator.AppendPredictedActionTargets({finale, Strike(enemySage_)}, *random_, list);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(Targets(list), (std::vector<std::string>{enemySage_->m_Id, "none", "none", "Sage_HERO_01"}));
  EXPECT_EQ(list[0].m_Caster, knight_);
  EXPECT_EQ(list[0].m_Order, 5);
  EXPECT_EQ(list[1].m_Caster, sage_);
  for (std::size_t i = 0; i < returned.size(); ++i) {
    EXPECT_EQ(list[2 + i].m_Skill, returned[i].m_Skill) << i;
    EXPECT_EQ(list[2 + i].m_Caster, returned[i].m_Caster) << i;
    EXPECT_EQ(list[2 + i].m_Target, returned[i].m_Target) << i;
  }
}

TEST_F(PredictionTest, APredictedUltimateLeavesTheLiveUltimateAsItWas) {
  Simulator& simulator = Start({50});
  const SkillPtr ultimate = enemyKnight_->m_Ultimate;
  ASSERT_NE(ultimate, nullptr);
  ultimate->m_Drawable = false;
  enemyKnight_->m_UltimateCharges = 7;
  const CharacterAction finale(false, ultimate, enemyKnight_, nullptr);
  simulator.PredictActionTargets({finale, Strike(enemySage_)}, *random_);
  // Casting it marks the caster's ultimate drawable and empties the charges:
  // on the copy only.
  EXPECT_EQ(enemyKnight_->m_Ultimate, ultimate);
  EXPECT_FALSE(ultimate->m_Drawable);
  EXPECT_EQ(enemyKnight_->m_UltimateCharges, 7);
  EXPECT_FALSE(ultimate->m_HasDoneDamage);
}

TEST_F(PredictionTest, APlainCardCastOnTheCopiesIsLeftAsItWas) {
  // The Knight's Strike is cast on the copies (a target is chosen after it)
  // and kills the 1-health Knight there, so the Sage's Strike goes to the
  // Sage; the live card keeps its counters empty and its state.
  Simulator& simulator = Start({50});
  knight_->m_CurHP = 1;
  sage_->m_Health = sage_->m_CurHP = 5000;
  const SkillPtr strike = enemyKnight_->GetSkill(Ids::kStrike);
  ASSERT_NE(strike, nullptr);
  ASSERT_FALSE(strike->IsConditional());
  strike->m_Drawable = true;
  strike->m_CooldownTurns = 2;
  const std::vector<CharacterAction> predicted =
      simulator.PredictActionTargets({Strike(enemyKnight_), Strike(enemySage_)}, *random_);
  EXPECT_EQ(Targets(predicted), (std::vector<std::string>{"Knight_HERO_00", "Sage_HERO_01"}));
  EXPECT_EQ(predicted[0].m_Skill, strike);
  EXPECT_FALSE(strike->m_HasDoneDamage || strike->m_HasDoneHealing || strike->m_HasDoneShield);
  EXPECT_EQ(strike->m_CriticalHits, 0);
  EXPECT_EQ(strike->m_Kills, 0);
  EXPECT_FALSE(strike->m_HasCastedStatusAmount);
  EXPECT_TRUE(strike->m_Drawable);
  EXPECT_EQ(strike->m_CooldownTurns, 2);
  EXPECT_EQ(knight_->m_CurHP, 1);
}

TEST_F(PredictionTest, APredictionLeavesTheLivePassivesConditionAsItWas) {
  // The Knight's passive adds to every hit it deals; the first fulfilled
  // condition it meets charges the ultimate, and its latch keeps later hits
  // from charging again. A prediction before the round must not spend that
  // first charge.
  const auto chargesAfterALiveStrike = [this](bool predictFirst) {
    Simulator& simulator = Start({50});
    SkillPtr passive = Testing::PassiveSkill(PassiveTrigger::DURING_PLAY_SKILL, PassiveEffect::APPLY_STAT_CHANGES);
    passive->m_PassiveData->m_StatChanges = SkillStatChanges(CharacterStats(0, 1, 0, 0, 0), Expiration::END_OF_ROUND,
                                                             TargetType::SELF, MultiplierType::NONE, Decimal::Zero);
    passive->m_SkillCondition = SkillCondition(
        ConditionType::HAS_STATUS_EFFECT, TypeOfSkill::ANY, ConditionalFlag::TRUE, 0, ConditionCharacter::SELF,
        StatusEffectFilter::ANY, StatusEffectType::UNDEFINED, Element::FIRE, false, false);
    enemyKnight_->m_PassiveSkill = passive;
    enemyKnight_->m_AttachedStatusEffects.push_back(Testing::CombatStatus(StatusEffectType::TRIGGER_CONDITIONS));
    // An ultimate far from full, so that no charge is capped.
    if (enemyKnight_->m_Ultimate != nullptr) {
      enemyKnight_->m_Ultimate->m_Drawable = true;
      enemyKnight_->m_Ultimate->m_UltimateCost = 1000;
    }
    enemyKnight_->m_UltimateCharges = 0;
    if (predictFirst) {
      // The Knight's Strike is cast on the copies because a target is
      // chosen after it; the last aimed cast never is.
      simulator.PredictActionTargets({Strike(enemyKnight_), Strike(enemySage_)}, *random_);
      EXPECT_FALSE(passive->m_SkillCondition->m_ConditionData->m_ConditionHasTriggered);
    }
    // The live round starts from the same generator either way.
    fixture_.UseRandom(std::make_unique<ScriptedRandom>(std::deque<int32_t>{}));
    simulator.m_SkillResolutionContext = std::make_unique<SkillResolutionContext>(true, 1, 10, 10);
    SkillResolver(SkillCastArgs(enemyKnight_->GetSkill(Ids::kStrike), enemyKnight_, knight_,
                                &simulator.m_StageCharacters, simulator.m_SimBoard.get(),
                                simulator.m_SkillResolutionContext.get(), &simulator))
        .Resolve();
    return enemyKnight_->m_UltimateCharges;
  };
  EXPECT_EQ(chargesAfterALiveStrike(true), chargesAfterALiveStrike(false));
}

// The cast marks of a passive.
std::string Marks(const Skill& passive) {
  std::ostringstream text;
  text << passive.m_SkillDefId.value_or("?") << " " << passive.m_HasDoneDamage << passive.m_HasDoneHealing
       << passive.m_HasDoneShield << passive.m_HasCastedStatusAmount << " " << passive.m_CriticalHits << " "
       << passive.m_Kills;
  return text.str();
}

// What a snapshot shows of each character: health, shield, status effects,
// ultimate charge and the cast marks of every passive it holds.
std::string Describe(const SimulatorStateSnapshot& snapshot) {
  std::ostringstream text;
  const auto add = [&text](const SkillPtr& passive) {
    if (passive != nullptr) text << " [" << Marks(*passive) << "]";
  };
  for (const CharacterPtr& character : snapshot.m_StageCharacters) {
    text << character->m_Id << " " << character->m_CurHP << "/" << character->m_CurShield << " charge "
         << character->m_UltimateCharges;
    for (const StatusEffectData& status : character->m_AttachedStatusEffects) {
      text << " " << status.m_Id.value_or("?") << ":" << status.m_Amount.ToString();
    }
    add(character->m_PassiveSkill);
    for (const SkillPtr& passive : character->m_PassivePowers) add(passive);
    for (const SkillPtr& passive : character->m_PassivesGained) add(passive);
    text << "\n";
  }
  return text.str();
}

TEST_F(PredictionTest, APredictionLeavesNoMarkOnThePassivesItShares) {
  // A passive without a condition that poisons whatever the hits of its
  // holder reach: the look-ahead shares it with the live character (or, as
  // a power, with the board). Applying its status effect marks the passive
  // as having cast a status amount, and every snapshot shows the passive.
  enum class Holder { OWN_PASSIVE, GAINED_PASSIVE, POWER_PASSIVE };
  const auto liveSnapshots = [this](Holder holder, bool predictFirst) {
    Simulator& simulator = Start({50});
    SkillPtr passive = Testing::PassiveSkill(PassiveTrigger::DURING_PLAY_SKILL, PassiveEffect::APPLY_STATUS_EFFECT);
    passive->m_PassiveData->m_StatusEffect = Testing::CombatStatus(StatusEffectType::POISON, 3);
    switch (holder) {
      case Holder::OWN_PASSIVE:
        enemyKnight_->m_PassiveSkill = passive;
        break;
      case Holder::GAINED_PASSIVE:
        enemyKnight_->GainPassive(*passive);
        passive = enemyKnight_->m_PassivesGained.back();
        break;
      case Holder::POWER_PASSIVE: {
        SimBoard& board = fixture_.board();
        (board.UsesPlayer1(enemyKnight_->m_IsPlayer) ? board.m_PowerPassives1 : board.m_PowerPassives2)
            .push_back(passive);
        break;
      }
    }
    // The Knight's Strike is cast on the copies: a target is chosen after it.
    if (predictFirst) simulator.PredictActionTargets({Strike(enemyKnight_), Strike(enemySage_)}, *random_);
    // A power's passive is on the board, which no snapshot shows.
    std::vector<std::string> shown = {Describe(simulator.BuildStateSnapshot()), Marks(*passive)};
    // The live cast, from the same generator either way, aims elsewhere
    // than the prediction did: at the Sage.
    fixture_.UseRandom(std::make_unique<ScriptedRandom>(std::deque<int32_t>{}));
    simulator.m_SkillResolutionContext = std::make_unique<SkillResolutionContext>(true, 1, 10, 10);
    SkillResolver(SkillCastArgs(enemySage_->GetSkill(Ids::kStrike), enemySage_, sage_, &simulator.m_StageCharacters,
                                simulator.m_SimBoard.get(), simulator.m_SkillResolutionContext.get(), &simulator))
        .Resolve();
    shown.push_back(Describe(simulator.BuildStateSnapshot()));
    SkillResolver(SkillCastArgs(enemyKnight_->GetSkill(Ids::kStrike), enemyKnight_, knight_,
                                &simulator.m_StageCharacters, simulator.m_SimBoard.get(),
                                simulator.m_SkillResolutionContext.get(), &simulator))
        .Resolve();
    shown.push_back(Describe(simulator.BuildStateSnapshot()));
    EXPECT_TRUE(passive->m_HasCastedStatusAmount) << "the live cast marks it";
    return shown;
  };
  for (const Holder holder : {Holder::OWN_PASSIVE, Holder::GAINED_PASSIVE, Holder::POWER_PASSIVE}) {
    SCOPED_TRACE(static_cast<int>(holder));
    EXPECT_EQ(liveSnapshots(holder, true), liveSnapshots(holder, false));
  }
}

TEST_F(PredictionTest, WithEveryEnemyDeadTheWeakestDeadOneIsAimedAt) {
  Simulator& simulator = Start({50});
  knight_->m_IsAlive = false;
  knight_->m_CurHP = 0;
  sage_->m_IsAlive = false;
  sage_->m_CurHP = 0;
  EXPECT_EQ(Targets(simulator.PredictActionTargets({Strike(enemySage_)}, *random_)),
            std::vector<std::string>{"Knight_HERO_00"});
}

TEST_F(PredictionTest, AllyTargetsFollowTheirKind) {
  Start({});
  enemySage_->m_CurHP = 10;
  enemyKnight_->m_CurHP = 50;
  const CharacterList& stage = fixture_.simulator().m_StageCharacters;
  struct Case {
    TargetType kind;
    const CharacterPtr& caster;
    CharacterPtr expected;
  };
  const Case cases[] = {
      {TargetType::ALLY, enemySage_, enemySage_},
      {TargetType::OTHER_ALLY, enemySage_, enemyKnight_},
      {TargetType::SELF_AND_ALLY, enemySage_, enemyKnight_},
      {TargetType::ALL_ENEMIES, enemySage_, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(Simulator::ChooseAITarget(c.kind, c.caster, stage, false), c.expected);
  }
}

// The hand procedure on a PvP board: player 2's Sage and Knight choose.
class HandRoundTest : public PredictionTest {
 protected:
  Simulator& StartHands(std::deque<int32_t> draws, int32_t mana) {
    Simulator& simulator = Start(std::move(draws));
    fixture_.board().m_ManaPlayer2 = mana;
    return simulator;
  }
};

TEST_F(HandRoundTest, TheLastCasterPlaysItsDearestCardsAndOnlyOneInstantIsChosen) {
  // Shuffle keeps the order (Sage, Knight). The Sage picks its cheapest
  // card, the instant Guard; the Knight, last, its dearest card that is no
  // instant, then more while mana lasts.
  Simulator& simulator = StartHands({0, 0}, 12);
  GiveHand(enemySage_, {Ids::kGuard, Ids::kStrike});
  GiveHand(enemyKnight_, {Ids::kGuard, Ids::kStrike, Ids::kMend});
  simulator.ChooseHandActions(CharacterList{enemySage_, enemyKnight_}, false, true);
  std::vector<std::string> played;
  for (const CharacterAction& action : simulator.m_AllActions) {
    played.push_back(action.m_Caster->m_Id + " " + *action.m_Skill->m_SkillDefId);
    EXPECT_FALSE(action.m_Player1);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Sage_ENEMY_HERO_00 skill_0003", "Knight_ENEMY_HERO_01 skill_0002",
                                              "Knight_ENEMY_HERO_01 skill_0001"}));
}

TEST_F(HandRoundTest, EasyModePlaysAtMostTwoActionsAndNeverTheSpecialCards) {
  fixture_.match.m_Heroes = {Ids::kKnight, Ids::kSage, Ids::kKnight};
  fixture_.match.m_EnemyHeroes = {Ids::kSage, Ids::kKnight, Ids::kSage};
  SkillCreationData special = fixture_.record.skillsCreationData->front();
  special.m_SkillDefId = "skill_0063";
  special.m_ManaCost = 0;
  fixture_.record.skillsCreationData->push_back(special);
  special.m_SkillDefId = "skill_0394";
  fixture_.record.skillsCreationData->push_back(special);
  Simulator& simulator = StartHands({}, 12);
  CharacterList enemies;
  for (std::size_t i = 3; i < 6; ++i) {
    enemies.push_back(simulator.m_StageCharacters[i]);
    GiveHand(enemies.back(), {"skill_0063", "skill_0394", Ids::kStrike});
  }
  simulator.ChooseHandActions(enemies, true, true);
  ASSERT_EQ(simulator.m_AllActions.size(), 2u);
  for (const CharacterAction& action : simulator.m_AllActions) EXPECT_EQ(action.m_Skill->m_SkillDefId, Ids::kStrike);

  // The same hands without easy mode: the special cards are played.
  simulator.m_AllActions.clear();
  for (const CharacterPtr& enemy : enemies) GiveHand(enemy, {"skill_0063", "skill_0394", Ids::kStrike});
  simulator.ChooseHandActions(enemies, false, true);
  EXPECT_GT(simulator.m_AllActions.size(), 2u);
}

TEST_F(HandRoundTest, CharactersWithoutAPlayableCardAreLeftOut) {
  Simulator& simulator = StartHands({}, 1);
  GiveHand(enemySage_, {Ids::kMend});
  GiveHand(enemyKnight_, {Ids::kStrike});
  simulator.ChooseHandActions(CharacterList{enemySage_, enemyKnight_}, false, true);
  EXPECT_TRUE(simulator.m_AllActions.empty());
  // Two shuffle draws, no card or prediction draw.
  EXPECT_EQ(random_->m_Draws.size(), 2u);
}

}  // namespace
}  // namespace Raid
