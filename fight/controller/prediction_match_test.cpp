// Whole matches of the sample content played by the real simulator, once
// with the prediction of every card before it is chosen and once without:
// the predictions never touch the live match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/convert/client_game_database.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/testing/recording_slots.h"
#include "engine/core/engine_random.h"
#include "engine/core/journal.h"
#include "fight/controller/game_manager.h"
#include "fight/local_server/local_match_server.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/sample_content.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/records/match_data.h"
#include "sim/testing/match_driver.h"

namespace {

// One match to play. The name only labels failures; the seed feeds both the making of the match
// and its driver, so playing a case twice starts from the same conditions.
struct MatchCase {
  const char* name;
  const char* raidId;
  bool againstPlayer;
  Raid::SimulationType type;
  std::int32_t seed;
};

// What a round can change of the live match: every stage character's
// values, hand, deck and statuses, the board's mana, round and checksum.
std::string LiveState(const Raid::Simulator& sim) {
  std::ostringstream state;
  for (const Raid::CharacterPtr& c : sim.m_StageCharacters) {
    // Empty places on the stage are skipped, so they leave no line in the text.
    if (c == nullptr) continue;
    state << c->m_Id << " hp=" << c->m_CurHP << "/" << c->m_Health << " shield=" << c->m_CurShield
          << " alive=" << c->m_IsAlive << " ult=" << c->m_UltimateCharges << " hand=" << c->m_Hand.size()
          << " deck=" << c->m_Deck.size() << " discard=" << c->m_Discard.size()
          << " statuses=" << c->m_AttachedStatusEffects.size() << ";";
    // Cards are written in hand order with their discount, so a card swapped, reordered or made
    // cheaper changes the text even when the hand's size does not.
    for (const Raid::SkillPtr& card : c->m_Hand) {
      if (card != nullptr) state << card->m_SkillDefId.value_or("?") << "," << card->GetSkillDiscount() << " ";
    }
    state << "\n";
  }
  // The checksum and its byte count also catch changes to checksummed values that are not spelled
  // out here. The number of attempted actions shows a preview that adds its card to the live
  // round.
  const Raid::SimBoard& board = *sim.m_SimBoard;
  state << "mana=" << board.m_ManaPlayer1 << "/" << board.m_ManaPlayer2 << " round=" << board.m_CurrentRound
        << " checksum=" << board.GetChecksumValue() << " bytes=" << board.m_ChecksumCount
        << " attempted=" << sim.m_PlayerAttemptedActions.size();
  return state.str();
}

// Builds the gameplay scene on the sample content and joins a prediction manager to it. Play then
// runs one whole match on that scene, so a test can call it several times and compare the
// outcomes.
class PredictionMatchTest : public fight_testing::SampleContent {
 protected:
  void SetUp() override {
    SampleContent::SetUp();
    slots_.orientation.mobile = false;
    slots_.FillAll(h.GetEngine());
    scene_ = fight_testing::BuildGameplayScene(h.GetEngine());
    prediction_ =
        &scene_.game->GetObject().Add<fight::PredictionModeManager>(fight::FindPredictionModeServices(h.GetEngine()));
    scene_.raidUi->m_PredictionModeManager = prediction_;
    prediction_->Setup(false);
    // With predictions disabled, the run with them and the run without would be the same and the
    // comparison would prove nothing.
    ASSERT_FALSE(prediction_->m_PredictionDisabled);
    h.Step();
  }

  // What two runs are compared by, together with how many predictions were made and how many of
  // them had an effect.
  struct Outcome {
    Raid::EndState end = Raid::EndState::UNDEFINED;
    std::int32_t checksum = 0;
    int rounds = 0;
    int predictions = 0;
    // Predictions that showed a character changed.
    int changing = 0;
  };

  // Plays the match to its end; each round the local side's cards join the
  // round one by one, each previewed first and its prediction redone once
  // chosen when `predict` is set.
  Outcome Play(const MatchCase& c, bool predict) {
    // Created afresh from the case's seed on each call, so a second run does not carry on from
    // where the first left the random numbers.
    engine::EngineRandom random(static_cast<std::uint32_t>(c.seed));
    const RaidDef& raid = GameUtils::GameData().GetRaidById(c.raidId);
    Raid::MatchData match = fight::LocalMatchServer::CreateMatchData(
        fight::LocalMatchServer::TutorialLineUp(c.raidId, true), raid, Raid::PlayerInfo(), Raid::PlayerInfo(),
        c.againstPlayer, random, nullptr);
    // The case decides the type, whatever type the created match data came with.
    if (match.m_SimConfig.has_value()) match.m_SimConfig->m_SimulationType = c.type;
    Raid::Testing::MatchDriver driver(GameDatabaseOf(h.GetEngine()), match, true, c.seed);
    Raid::Simulator& sim = driver.Sim();
    // The controller reads the live simulator; the driver owns it.
    scene_.game->m_Simulator = std::shared_ptr<Raid::Simulator>(&sim, [](Raid::Simulator*) {});
    Outcome outcome;
    // The limit of 60 rounds keeps a match that never finishes from hanging the test.
    for (; outcome.rounds < 60 && driver.AdvanceToWaiting(); ++outcome.rounds) {
      // The base is taken anew each round, before the first card is previewed, so predictions
      // start from the board as the last round left it.
      if (predict) prediction_->SetBaseBoard();
      for (const Raid::CharacterAction& action : driver.ChooseActions(true)) {
        // A card without a target is previewed with an empty id.
        const std::string target = action.m_Target != nullptr ? action.m_Target->m_Id : std::string();
        if (predict) {
          const std::string before = LiveState(sim);
          prediction_->PreviewSkill(action.m_Skill, action.m_Caster->m_Id, target);
          EXPECT_EQ(LiveState(sim), before)
              << c.name << " round " << outcome.rounds << " previewing " << action.m_Skill->m_SkillDefId.value_or("?");
          ++outcome.predictions;
          if (!prediction_->m_ChangedCharacterIds.empty()) ++outcome.changing;
        }
        // Done in both runs, with or without predictions, so the two matches play by the same
        // steps.
        sim.AddAttemptedAction(action.m_Skill, action.m_Caster, action.m_Target);
        if (predict) {
          // Taken again after the card has joined the round: that step raises the count of
          // attempted actions, which is part of the compared text.
          const std::string before = LiveState(sim);
          prediction_->ConfirmSkill();
          EXPECT_EQ(LiveState(sim), before) << c.name << " round " << outcome.rounds << " after choosing "
                                            << action.m_Skill->m_SkillDefId.value_or("?");
        }
      }
      // The round's predictions are dropped before the real round is run.
      if (predict) prediction_->ClearPredictions();
      auto actions =
          std::make_shared<const Raid::ServerRoundActions>(driver.EncodeSide(true), driver.EncodeSide(false));
      sim.ApplyServerRoundActions(actions, driver.NextSeeds());
    }
    // The driver and its simulator end with this function, so the controller must let go of the
    // pointer first or it would be left dangling. The local reference is still valid for the lines
    // below.
    scene_.game->m_Simulator.reset();
    outcome.end = sim.m_SimResult.m_EndState;
    outcome.checksum = sim.GetChecksum();
    return outcome;
  }

  core_testing::RecordingSlots slots_;
  fight_testing::GameplayScene scene_;
  fight::PredictionModeManager* prediction_ = nullptr;
};

// Each case is played without predictions first, as the reference, and then with them. The same
// end, checksum and number of rounds mean that the previews took nothing from the live match, such
// as a random number or a card.
TEST_F(PredictionMatchTest, AMatchEndsAlikeWithPredictionsOnAndOff) {
  const MatchCase cases[] = {
      {"three against three", "raid_0004", true, Raid::SimulationType::SANDBOX, 5},
      {"stages with a boss", "raid_0016", false, Raid::SimulationType::RAID_PVE, 9},
      {"powers and items", "raid_0003", false, Raid::SimulationType::RAID_PVE, 13},
  };
  for (const MatchCase& c : cases) {
    const Outcome off = Play(c, false);
    const Outcome on = Play(c, true);
    // Guards against an empty success: predictions that never change a character would leave the
    // match alone too.
    EXPECT_GT(on.changing, 0) << c.name << ": the predictions show what the cards do";
    EXPECT_NE(off.end, Raid::EndState::UNDEFINED) << c.name << ": the match reaches its end";
    EXPECT_NE(off.end, Raid::EndState::ERROR) << c.name;
    EXPECT_EQ(on.end, off.end) << c.name;
    EXPECT_EQ(on.checksum, off.checksum) << c.name;
    EXPECT_EQ(on.rounds, off.rounds) << c.name;
  }
}

}  // namespace
