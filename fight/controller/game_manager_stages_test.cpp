/*
 * Checks that the fight screen brings on the right enemies for each stage and has those of the
 * following stage waiting. The first test runs a simulator to its end while a callback records the
 * enemies of each stage, then has the controller show the stages one by one and compares the views
 * with that record. The second shows a single stage change, once with its enemies waiting and once
 * with none, and counts journal lines to tell how many loads it took.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/convert/client_game_database.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine_random.h"
#include "fight/controller/game_manager.h"
#include "fight/local_server/local_match_server.h"
#include "fight/testing/playback_scene.h"
#include "fight/testing/spawned_board.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/values/deterministic_random.h"

namespace {

// Keeps the list's order, which matters because the tests compare whole vectors: the same enemies
// in another order would fail.
std::vector<std::string> EnemyIds(const Raid::CharacterList& characters) {
  std::vector<std::string> ids;
  for (const Raid::CharacterPtr& character : characters) {
    if (character != nullptr && !character->m_IsPlayer) ids.push_back(character->m_Id);
  }
  return ids;
}

std::vector<std::string> ViewIds(const std::vector<fight::CharacterManager::View>& views) {
  std::vector<std::string> ids;
  for (const fight::CharacterManager::View& view : views) ids.push_back(view.id);
  return ids;
}

// A four-stage raid played to its end before the screen shows any stage, as
// a fight that plays itself runs ahead of its playback: each stage shown
// still brings its own enemies and loads the next stage's.
TEST(StageEnemies, EachShownStageBringsWhatTheSimulatorBuiltForItEvenWhenItIsStagesAhead) {
  fight_testing::Battle b(Raid::SimulationType::RAID_PVE);
  ASSERT_TRUE(b.loaded);
  GameManager& game = *b.scene.game;
  // The seeds are fixed here and below so that each run plays the same match.
  engine::EngineRandom random(7);
  Raid::MatchData match = fight::LocalMatchServer::CreateMatchData(
      fight::LocalMatchServer::TutorialLineUp("raid_0001", true), GameUtils::GameData().GetRaidById("raid_0001"),
      Raid::PlayerInfo(), Raid::PlayerInfo(), false, random, nullptr);
  // Set before the match is moved into a const object, after which the simulator's copy can't be
  // changed through it.
  match.m_SimConfig->m_SimulationType = Raid::SimulationType::RAID_PVE;
  auto simulator = std::make_shared<Raid::Simulator>(
      GameDatabaseOf(b.h.GetEngine()), std::make_shared<const Raid::MatchData>(std::move(match)), true, true);
  simulator->m_AutoplaySeedSource = std::make_shared<DeterministicRandom>(11);
  game.m_Simulator = simulator;

  int transitions = 0;
  // The enemies of each stage as the first snapshot inside it holds them.
  std::map<int, std::vector<std::string>> enemiesOfStage;
  simulator->m_VisualizationRequestCallback = [&](const Raid::SimulatorStateSnapshot& snapshot) {
    // The controller is given each snapshot as it is made; the simulator has finished by the time
    // the stages are shown.
    game.NoteStageEnemies(snapshot);
    if (snapshot.m_State == Raid::SimulatorState::NEXT_STAGE) {
      ++transitions;
      return;
    }
    const std::vector<std::string> ids = EnemyIds(snapshot.m_StageCharacters);
    // emplace keeps the first entry for a stage, so later snapshots with a changed list don't
    // replace it.
    if (!ids.empty()) enemiesOfStage.emplace(snapshot.m_CurrentStage, ids);
  };
  simulator->SetSeedsAndRun({1, 2, 3}, true);
  // The step limit keeps a match that never completes from hanging the test.
  for (int step = 0; step < 2000 && simulator->m_State != Raid::SimulatorState::SIMULATION_COMPLETE; ++step) {
    // Nobody answers for the players here, so the round's actions are generated and fed back as
    // the server's, with the simulator's own last seeds.
    if (simulator->m_State == Raid::SimulatorState::WAITING_FOR_ENEMY_INPUTS) {
      simulator->GenerateAutoplayRoundActions();
      simulator->ApplyServerRoundActions(
          simulator->m_ServerActions,
          {simulator->m_LastSeed, simulator->m_LastPlayer1DrawSeed, simulator->m_LastPlayer2DrawSeed});
    } else {
      simulator->Run();
    }
  }
  // With fewer than three stages the simulator would not be far enough ahead of the screen to test
  // anything.
  ASSERT_GE(enemiesOfStage.size(), 3u) << "the match reaches its third stage";
  ASSERT_GE(transitions, static_cast<int>(enemiesOfStage.size()));

  // The map is sorted by stage, so its first key is the lowest stage recorded.
  const int first = enemiesOfStage.begin()->first;
  for (int shown = 0; shown < transitions; ++shown) {
    // If first is 1, the pass with shown at 2 stands for stage 3 and expects the enemies of stage
    // 4 to be waiting.
    const int stage = first + shown;
    game.SpawnStageEnemies();
    b.h.Step(3);
    // The count check also keeps operator[] from adding an empty entry for a stage that was never
    // recorded.
    if (shown > 0 && enemiesOfStage.count(stage) != 0) {
      EXPECT_EQ(ViewIds(b.characters->m_EnemyViews), enemiesOfStage[stage]) << "stage " << stage;
    }
    // After the last recorded stage there is no entry, and no view may be waiting.
    const auto next = enemiesOfStage.find(stage + 1);
    EXPECT_EQ(ViewIds(b.characters->m_NextStageViews),
              next != enemiesOfStage.end() ? next->second : std::vector<std::string>())
        << "waiting during stage " << stage;
  }
}

// The stage the playback shows comes on whatever waits: when the waiting
// views are not its enemies (the stage was not loaded ahead), they are
// loaded first, then the stage after it waits in turn.
TEST(StageEnemies, TheShownStageComesOnEvenWhenOtherViewsWait) {
  for (const bool loadedAhead : {true, false}) {
    fight_testing::PlaybackScene s("raid_0001", Raid::SimulationType::RAID_PVE);
    ASSERT_TRUE(s.loaded) << loadedAhead;
    const Raid::SimulatorStateSnapshot& shown = s.Show(Raid::SimulatorState::NEXT_STAGE);
    const std::vector<std::string> enemies = EnemyIds(shown.m_StageCharacters);
    ASSERT_FALSE(enemies.empty());
    Raid::CharacterList waiting;
    // Without loading ahead the list stays empty, so the stage change finds none of its enemies
    // waiting.
    if (loadedAhead) {
      for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
        if (!character->m_IsPlayer) waiting.push_back(character);
      }
    }
    s.characters->SpawnStageEnemies(waiting);
    ASSERT_TRUE(s.h.StepUntil([&] { return s.characters->m_LoadingCharacters < 1; }, 400)) << loadedAhead;
    // Cleared so that the count below covers only the loads started by the controller's call.
    s.h.GetJournal().Clear();

    s.game->SpawnStageEnemies();
    ASSERT_TRUE(s.h.StepUntil([&] { return s.characters->m_LoadingCharacters < 1; }, 400)) << loadedAhead;
    // Loaded ahead, only the following stage's enemies are loaded, which gives one line; otherwise
    // the shown stage's own come first, which gives two.
    EXPECT_EQ(s.Lines("fight.scene", "stage enemies"), loadedAhead ? 1u : 2u) << loadedAhead;
    EXPECT_EQ(ViewIds(s.characters->m_EnemyViews), enemies) << loadedAhead;
    const Raid::SimBoard& board = *s.game->m_Simulator->m_SimBoard;
    // The board must stand at the shown stage, or its next enemies would belong to a different
    // one.
    ASSERT_EQ(board.m_CurrentStage, shown.m_CurrentStage);
    EXPECT_EQ(ViewIds(s.characters->m_NextStageViews),
              EnemyIds(board.m_NextEnemyCharacters.value_or(Raid::CharacterList())))
        << loadedAhead;
  }
}

}  // namespace
