/*
 * Calls the simulator's service methods directly, without stepping its state machine, and checks
 * what they leave on the board, the characters, the achievement data and the event list. The tests
 * share a fixture with one tracked hero on the player's side and one untracked enemy, which is
 * enough to show both the recorded and the ignored case. Events are kept only once a test has
 * called Watch, so a test that reads m_CombatStateSnapshots has to call it before the first Emit.
 * The last tests call static Simulator helpers that take the database or a character list as an
 * argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/records/tracking_data.h"
#include "sim/testing/fixture_database.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

// Health 100, current health 80 and shield 5 all differ, so a snapshot that mixes up two of these
// fields fails its test. Without `tracked`, m_Tracking stays null, which is the case the Track
// methods have to ignore.
CharacterPtr MakeCharacter(const char* id, bool isPlayer, bool tracked) {
  auto character = std::make_shared<Character>();
  character->m_Id = id;
  character->m_IsPlayer = isPlayer;
  character->m_IsAlive = true;
  character->m_Health = 100;
  character->m_CurHP = 80;
  character->m_CurShield = 5;
  if (tracked) character->m_Tracking = std::make_shared<TrackingData>();
  return character;
}

class SimulatorServicesTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test and runs this before the body, so a test may
  // clear lists, flip flags or kill a character without affecting the next one.
  void SetUp() override {
    Testing::LoadFixtureDatabase(database_);
    simulator_.m_SimBoard = std::make_shared<SimBoard>();
    // The match is seen from player 1's side by default; the test on points of view turns this
    // off.
    simulator_.m_SimBoard->m_Player1 = true;
    auto match = std::make_shared<MatchData>();
    match->m_SimConfig = SimConfig(SimulationType::PVP, std::nullopt, 20, std::nullopt);
    simulator_.m_MatchData = match;
    // Achievement flags are stored only while this optional holds a value, so it is filled here
    // and reset by the one test that checks its absence.
    simulator_.m_AchievementData.emplace();
    hero_ = MakeCharacter("hero", true, true);
    enemy_ = MakeCharacter("enemy", false, false);
    simulator_.m_StageCharacters = {hero_, enemy_};
  }

  // The callback does nothing. Its mere presence makes the Emit methods record events, which the
  // tests then read from m_CombatStateSnapshots.
  void Watch() {
    simulator_.m_VisualizationRequestCallback = [](const SimulatorStateSnapshot&) {};
  }

  // Members are built in the order they are declared, so database_ has to stand before simulator_,
  // whose initializer uses it.
  GameDatabase database_;
  Simulator simulator_{database_};
  CharacterPtr hero_;
  CharacterPtr enemy_;
};

TEST_F(SimulatorServicesTest, WithoutACallbackNoEventIsMadeButEverythingElseIsRecorded) {
  // Watch has not been called, so both events are dropped and the list stays empty.
  simulator_.EmitDamageSnapshot(10, *enemy_, CombatBlockSource::MAIN_BLOCK, false, false, false, false, false, false,
                                std::nullopt, nullptr);
  simulator_.EmitManaGainSnapshot(2, *hero_, CombatBlockSource::SPECIAL, true);
  EXPECT_TRUE(simulator_.m_CombatStateSnapshots.empty());

  // These services write to target lists, tracking, scores and achievement flags, none of which
  // depend on the callback.
  simulator_.SetBlockTargets(CharacterList{enemy_}, SkillPhase::DAMAGE_1, false);
  simulator_.TrackStat(TrackingStat::KILLS, 1, hero_.get());
  simulator_.AddTotalDamage(true, 10, Ids::kStrike);
  simulator_.MarkTripleKill();
  EXPECT_EQ(simulator_.m_TargetsDamage1.size(), 1u);
  EXPECT_EQ(hero_->m_Tracking->GetStat(TrackingStat::KILLS), 1);
  EXPECT_EQ(simulator_.m_SimBoard->m_ScoresPlayer1.m_TotalDamage, 10);
  EXPECT_TRUE(simulator_.m_AchievementData->m_TripleKill);
}

TEST_F(SimulatorServicesTest, BlockTargetsReplaceOrAppendPerPhase) {
  simulator_.SetBlockTargets(CharacterList{hero_}, SkillPhase::HEAL_2, false);
  // The last argument chooses between appending (true) and replacing (false). Appending does not
  // remove duplicates: hero_ set once and appended once gives two entries, and the next replacing
  // call leaves enemy_ alone.
  simulator_.SetBlockTargets(CharacterList{hero_}, SkillPhase::HEAL_2, true);
  EXPECT_EQ(simulator_.m_TargetsHeal2, (CharacterList{hero_, hero_}));
  simulator_.SetBlockTargets(CharacterList{enemy_}, SkillPhase::HEAL_2, false);
  EXPECT_EQ(simulator_.m_TargetsHeal2, (CharacterList{enemy_}));
  // CONDITION has no target list, so the lookup gives null and a caller has to check the pointer
  // before using it.
  EXPECT_EQ(simulator_.BlockTargets(SkillPhase::CONDITION), nullptr);
  // Nothing is asserted after this call: the test only requires that setting targets for this
  // phase returns normally.
  simulator_.SetBlockTargets(CharacterList{enemy_}, SkillPhase::END_OF_SPELL, false);
}

TEST_F(SimulatorServicesTest, EventsCarryTheCharactersStateAndTheirOwnFields) {
  Watch();
  // The amounts below zero show which events clamp: damage of -5 and healing of -1 are both
  // recorded as 0, while a mana change of -5 keeps its sign because mana can be lost as well as
  // gained.
  simulator_.EmitDamageSnapshot(-5, *enemy_, CombatBlockSource::MAIN_BLOCK, true, true, true, false, false, false,
                                std::string(Ids::kPoison), hero_.get());
  simulator_.EmitManaGainSnapshot(-5, *hero_, CombatBlockSource::SPECIAL, false);
  simulator_.EmitHealSnapshot(-1, *hero_, CombatBlockSource::NONE, std::string(), false);
  // An ASSERT rather than an EXPECT, because the indexed reads below would run past the end of a
  // shorter list.
  ASSERT_EQ(simulator_.m_CombatStateSnapshots.size(), 3u);

  const CombatStateSnapshot& damage = simulator_.m_CombatStateSnapshots[0];
  EXPECT_EQ(damage.m_Value, 0);
  EXPECT_EQ(damage.m_TargetId, "enemy");
  EXPECT_EQ(damage.m_MaxHealth, 100);
  EXPECT_EQ(damage.m_HealthFinal, 80);
  EXPECT_EQ(damage.m_ShieldFinal, 5);
  EXPECT_TRUE(damage.m_IsCrit);
  // Damage that names a status effect is marked as triggered by it, and the character passed last
  // is recorded as that effect's owner.
  EXPECT_EQ(damage.m_StatusEffectContext, StatusEffectContext::TRIGGERED);
  EXPECT_EQ(damage.m_StatusEffectOwnerId, "hero");
  EXPECT_EQ(damage.m_BlockerStatusId, std::nullopt);

  EXPECT_EQ(simulator_.m_CombatStateSnapshots[1].m_Value, -5);
  // An empty status id is no status id.
  EXPECT_EQ(simulator_.m_CombatStateSnapshots[2].m_Value, 0);
  EXPECT_EQ(simulator_.m_CombatStateSnapshots[2].m_StatusEffectContext, StatusEffectContext::UNDEFINED);
  EXPECT_EQ(simulator_.m_CombatStateSnapshots[2].m_SourceStatusEffectId, std::nullopt);
}

TEST_F(SimulatorServicesTest, StatusEventsSummariseTheStatusEffect) {
  Watch();
  StatusEffectData poison;
  poison.m_Id = Ids::kPoison;
  poison.m_Amount = Decimal(3);
  poison.m_StatusEffect = database_.StatusEffects().At(Ids::kPoison);
  // The expiration is set by hand so that the check on TWO_ROUNDS does not depend on what the
  // fixture's poison entry holds.
  poison.m_StatusEffect.Edit().m_Expiration = Expiration::TWO_ROUNDS;
  simulator_.EmitStatusEffectSnapshot(poison, *enemy_, CombatBlockSource::MAIN_BLOCK, StatusEffectContext::GAINED, true,
                                      false, true);
  // No context is passed here, unlike in the call above: the method sets BLOCKED itself and
  // records the second argument as the status that did the blocking.
  simulator_.EmitBlockedStatusEffectSnapshot(poison, std::string("status_effect_0002"), *enemy_,
                                             CombatBlockSource::MAIN_BLOCK, false, false);
  const CombatStateSnapshot& gained = simulator_.m_CombatStateSnapshots[0];
  EXPECT_EQ(gained.m_StatusEffect.m_Id, Ids::kPoison);
  EXPECT_EQ(gained.m_StatusEffect.m_Expiration, Expiration::TWO_ROUNDS);
  EXPECT_EQ(gained.m_StatusEffect.m_Amount, Decimal(3));
  EXPECT_TRUE(gained.m_StatusEffect.m_FirstRound);
  EXPECT_TRUE(gained.m_DontShowFloatingText);
  EXPECT_TRUE(gained.m_NextIsChained);
  const CombatStateSnapshot& blocked = simulator_.m_CombatStateSnapshots[1];
  EXPECT_EQ(blocked.m_StatusEffectContext, StatusEffectContext::BLOCKED);
  EXPECT_EQ(blocked.m_BlockerStatusId, "status_effect_0002");
}

TEST_F(SimulatorServicesTest, ChainingMarksThePreviousEventOrTheFirstOne) {
  Watch();
  // With an empty list there is no earlier event to mark, so the chain flag lands on the new event
  // itself.
  simulator_.EmitShieldLostSnapshot(*hero_, true);
  ASSERT_EQ(simulator_.m_CombatStateSnapshots.size(), 1u);
  EXPECT_TRUE(simulator_.m_CombatStateSnapshots[0].m_NextIsChained);

  simulator_.m_CombatStateSnapshots.clear();
  simulator_.EmitShieldSnapshot(4, *hero_, CombatBlockSource::MAIN_BLOCK, false);
  // Now an earlier event exists, so the flag goes to entry 0, the shield event, and entry 1 stays
  // unmarked.
  simulator_.EmitItemEquippedSnapshot(std::string(Ids::kAmulet), *hero_, true, false);
  EXPECT_TRUE(simulator_.m_CombatStateSnapshots[0].m_NextIsChained);
  EXPECT_FALSE(simulator_.m_CombatStateSnapshots[1].m_NextIsChained);
  EXPECT_EQ(simulator_.m_CombatStateSnapshots[1].Clone().m_ItemEquipped, Ids::kAmulet);
}

TEST_F(SimulatorServicesTest, HighestDamageDiffersForThePlayers) {
  // 120 from a passive skill (no id), then 80 from a skill.
  simulator_.AddTotalDamage(true, 120, "");
  simulator_.AddTotalDamage(true, 80, Ids::kStrike);
  simulator_.AddTotalDamage(false, 120, "");
  simulator_.AddTotalDamage(false, 80, Ids::kBite);
  const PlayerScores& player1 = simulator_.m_SimBoard->m_ScoresPlayer1;
  const PlayerScores& player2 = simulator_.m_SimBoard->m_ScoresPlayer2;
  EXPECT_EQ(player1.m_TotalDamage, 200);
  EXPECT_EQ(player1.m_HighestSkillDamage, 80);
  EXPECT_EQ(player1.m_HighestDamageSkillId, Ids::kStrike);
  EXPECT_EQ(player2.m_TotalDamage, 200);
  EXPECT_EQ(player2.m_HighestSkillDamage, 120);
  EXPECT_EQ(player2.m_HighestDamageSkillId, "");
}

TEST_F(SimulatorServicesTest, ScoresFollowTheMatchsPlayersWhateverThePointOfView) {
  // From player 2's side, `true` means player 2: the healing goes to m_ScoresPlayer2 and the score
  // of 30 to m_EnemyScore. `false` reaches player 1's scores and m_AllyScore. AddScore takes the
  // flag last, the other calls take it first.
  simulator_.m_SimBoard->m_Player1 = false;
  simulator_.AddHealingDone(true, 7);
  simulator_.AddCritsDealt(false, 1);
  simulator_.AddScore(30, true);
  simulator_.AddScore(5, false);
  EXPECT_EQ(simulator_.m_SimBoard->m_ScoresPlayer2.m_HealingDone, 7);
  EXPECT_EQ(simulator_.m_SimBoard->m_ScoresPlayer1.m_CritsDealt, 1);
  EXPECT_EQ(simulator_.m_SimBoard->m_EnemyScore, 30);
  EXPECT_EQ(simulator_.m_SimBoard->m_AllyScore, 5);

  // Extra mana for the next round is kept on the resolution context, so one has to exist before
  // AddExtraManaNextRound can be checked. Its arguments are the point of view, the round and both
  // players' mana.
  simulator_.m_SkillResolutionContext = std::make_unique<SkillResolutionContext>(false, 1, 6, 6);
  simulator_.AddExtraManaNextRound(true, 2);
  EXPECT_EQ(simulator_.m_SkillResolutionContext->m_ExtraManaNextRoundPlayer2, 2);
}

TEST_F(SimulatorServicesTest, TrackingNeedsATrackedCharacter) {
  // m_CritR1 concerns round 1, and the recorded hit carries the board's round, so the round is set
  // before any damage is tracked.
  simulator_.m_SimBoard->m_CurrentRound = 1;
  // The enemy deals this critical hit and has no tracking data, so even the match-wide flag stays
  // unset. The same hit dealt by the hero sets it below.
  simulator_.TrackDamage(30, true, true, false, std::string(Ids::kBite), StatusEffectType::UNDEFINED, std::nullopt,
                         enemy_.get(), hero_.get());
  EXPECT_FALSE(simulator_.m_AchievementData->m_CritR1);

  simulator_.TrackDamage(30, true, true, false, std::string(Ids::kStrike), StatusEffectType::UNDEFINED, std::nullopt,
                         hero_.get(), enemy_.get());
  EXPECT_TRUE(simulator_.m_AchievementData->m_CritR1);
  const TrackingData& tracking = *hero_->m_Tracking;
  EXPECT_EQ(tracking.GetStat(TrackingStat::CRITS), 1);
  EXPECT_EQ(tracking.GetStat(TrackingStat::VULNERABLE), 1);
  ASSERT_TRUE(tracking.m_Hits.has_value());
  EXPECT_EQ((*tracking.m_Hits)[0].m_Round, 1);

  // The highest heal goes 50, 50, 70 while the total goes 50, 80, 150, so the smaller second heal
  // shows that the maximum is not simply the latest value.
  for (int32_t heal : {50, 30, 70}) simulator_.TrackHeal(std::string(Ids::kMend), heal, hero_.get());
  EXPECT_EQ(tracking.GetStat(TrackingStat::HIGHEST_HEAL), 70);
  EXPECT_EQ(tracking.GetStat(TrackingStat::HEAL), 150);
  EXPECT_EQ(tracking.m_BasicSpellData->At(Ids::kMend).m_TotalHeal, 150);

  // An unknown or empty character id is ignored, and the map of triggered statuses is not even
  // created until a known id arrives.
  simulator_.TrackForCharacterId(std::string(Ids::kPoison), std::string("nobody"));
  simulator_.TrackForCharacterId(std::string(Ids::kPoison), std::string());
  EXPECT_FALSE(tracking.m_StatusTriggered.has_value());
  simulator_.TrackForCharacterId(std::string(Ids::kPoison), std::string("hero"));
  EXPECT_EQ(tracking.m_StatusTriggered->At(Ids::kPoison), 1);

  simulator_.TrackOneshot(hero_.get());
  EXPECT_TRUE(simulator_.m_AchievementData->m_Oneshot);
  EXPECT_EQ(tracking.GetStat(TrackingStat::ONESHOTS), 1);
}

TEST_F(SimulatorServicesTest, KillingABossCountsForEveryTrackedCharacterInLiveMatchesOnly) {
  auto boss = MakeCharacter("boss", false, false);
  boss->m_BossIdName = BossIdName::BOSS_SPAWN_LEVIATAS;
  simulator_.TrackDamage(50, false, false, true, std::nullopt, StatusEffectType::UNDEFINED, std::nullopt, hero_.get(),
                         boss.get());
  EXPECT_EQ(hero_->m_Tracking->GetStat(TrackingStat::RAID_BOSSES), 1);

  // Under autoplay neither call counts: the boss total stays at the 1 earned above and no arena
  // match is added.
  simulator_.m_MatchIsAutoplay = true;
  simulator_.TrackRaidBossKilled();
  simulator_.TrackMatchPlayed(hero_.get(), true);
  EXPECT_EQ(hero_->m_Tracking->GetStat(TrackingStat::RAID_BOSSES), 1);
  EXPECT_EQ(hero_->m_Tracking->GetStat(TrackingStat::ARENA_MATCHES), 0);

  simulator_.m_MatchIsAutoplay = false;
  simulator_.TrackMatchPlayed(hero_.get(), true);
  EXPECT_EQ(hero_->m_Tracking->GetStat(TrackingStat::ARENA_MATCHES), 1);
  EXPECT_EQ(hero_->m_Tracking->GetStat(TrackingStat::ARENA_WINS), 1);
}

TEST_F(SimulatorServicesTest, FlagsNeedAchievementDataWhileGoldAlwaysCounts) {
  simulator_.m_AchievementData.reset();
  // Setting a flag must not create the achievement data as a side effect, so the optional is
  // checked to be still empty.
  simulator_.MarkStunComboEnabler();
  simulator_.SetBombOfHope(true);
  EXPECT_FALSE(simulator_.m_AchievementData.has_value());
  simulator_.AddGold(4);
  simulator_.AddDeltaGold(-2);
  EXPECT_EQ(simulator_.m_SimBoard->m_Gold, 4);
  EXPECT_EQ(simulator_.m_SimBoard->m_DeltaGold, -2);
}

TEST_F(SimulatorServicesTest, PassiveSkillsComeFromTheDatabaseAtLevelOne) {
  // An empty id means no passive, and gives null whatever the amount.
  EXPECT_EQ(Simulator::CreatePassiveSkill(database_, Decimal(5), std::string(), std::string("hero")), nullptr);
  // An amount of zero keeps the attack buff of 4 that the skill comes with, while the 9 passed
  // further down replaces it.
  SkillPtr rally =
      Simulator::CreatePassiveSkill(database_, Decimal::Zero, std::string(Ids::kRally), std::string("hero"));
  ASSERT_NE(rally, nullptr);
  EXPECT_EQ(rally->m_Level, 1);
  EXPECT_EQ(rally->m_OwnerId, "hero");
  EXPECT_EQ(rally->m_PassiveData->m_StatChanges->m_BuffsAndDebuffs->m_Attack, 4);
  SkillPtr strong = Simulator::CreatePassiveSkill(database_, Decimal(9), std::string(Ids::kRally), std::nullopt);
  EXPECT_EQ(strong->m_PassiveData->m_StatChanges->m_BuffsAndDebuffs->m_Attack, 9);
  // An id the database does not know throws instead of giving null, so only an empty id is a quiet
  // "none".
  EXPECT_THROW(Simulator::CreatePassiveSkill(database_, Decimal::Zero, std::string("skill_9999"), std::nullopt),
               KeyNotFoundError);
}

TEST_F(SimulatorServicesTest, AnEnemyIsVisibleWhenAliveWithoutInvisibility) {
  // The flag tells which side is asking: `true` looks at enemy_, `false` at hero_. That is why the
  // last check is still false after enemy_ has died.
  EXPECT_FALSE(Simulator::HasNoVisibleEnemy(simulator_.m_StageCharacters, true));
  StatusEffectData invisible;
  invisible.m_StatusEffect = database_.StatusEffects().At(Ids::kInvisibility);
  enemy_->m_AttachedStatusEffects = {invisible};
  EXPECT_TRUE(Simulator::HasNoVisibleEnemy(simulator_.m_StageCharacters, true));
  enemy_->m_AttachedStatusEffects.clear();
  enemy_->m_IsAlive = false;
  EXPECT_TRUE(Simulator::HasNoVisibleEnemy(simulator_.m_StageCharacters, true));
  EXPECT_FALSE(Simulator::HasNoVisibleEnemy(simulator_.m_StageCharacters, false));
}

}  // namespace
}  // namespace Raid
