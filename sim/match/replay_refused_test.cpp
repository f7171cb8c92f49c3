// Stored replays from outside whose rounds the simulator refuses, a side's
// text that is no record among them: each one ends the played-back match
// at the refused round with the ERROR end state, instead of waiting for a
// surrender that a playback never sends. (Replays short of seeds or rounds
// are with the refused-round tests of action validation.)
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/database/game_database.h"
#include "sim/json/json.h"
#include "sim/match/replay.h"
#include "sim/match/replay_json.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/testing/match_driver.h"
#include "sim/testing/match_fixture.h"

namespace Raid {
namespace {

// Changes player 1's record of one round of a stored replay.
void EditSide(Replay& replay, std::size_t round, const std::function<void(ServerActions&)>& edit) {
  auto changed = std::make_shared<ServerRoundActions>(*(*replay.m_Inputs)[round]);
  std::optional<ServerActions> side = changed->GetActions1();
  ASSERT_TRUE(side.has_value());
  edit(*side);
  changed->SetActions1(side);
  (*replay.m_Inputs)[round] = changed;
}

TEST(ReplayRefusedTest, ARefusedRoundEndsThePlaybackWithError) {
  GameDatabase database;
  Testing::LoadMatchDatabase(database);
  const MatchData match = Testing::MakeVersusMatch(SimulationType::SANDBOX, 12, false);
  Testing::MatchDriver live(database, match, true, 9);
  live.PlayBothSides();
  ASSERT_NE(live.Sim().m_SimResult.m_EndState, EndState::ERROR);
  Replay recorded = live.Sim().m_ReplayFull->CopyQueues();
  recorded.FillArraysFromQueues();
  recorded.m_QueueInputs.reset();
  recorded.m_QueueSeeds.reset();
  const std::size_t rounds = recorded.m_Inputs->size();
  ASSERT_GE(rounds, 3u);
  ASSERT_TRUE((*recorded.m_Inputs)[1]->GetActions1()->actions.has_value());
  ASSERT_FALSE((*recorded.m_Inputs)[1]->GetActions1()->actions->empty());

  const struct {
    const char* what;
    std::function<void(Replay&)> spoil;
    int32_t lastRound;  // the round the playback must stop at
  } cases[] = {
      {"side text that is not JSON",
       [](Replay& r) {
         auto changed = std::make_shared<ServerRoundActions>(*(*r.m_Inputs)[1]);
         changed->SetText1(R"({"mulligan":)");
         (*r.m_Inputs)[1] = changed;
       },
       2},
      {"side text of the wrong type",
       [](Replay& r) {
         auto changed = std::make_shared<ServerRoundActions>(*(*r.m_Inputs)[1]);
         changed->SetText1(R"({"actions": [{"caster": "first"}]})");
         (*r.m_Inputs)[1] = changed;
       },
       2},
      {"a caster past the stage",
       [](Replay& r) { EditSide(r, 1, [](ServerActions& s) { (*s.actions)[0].caster = 200; }); }, 2},
      {"caster 255", [](Replay& r) { EditSide(r, 1, [](ServerActions& s) { (*s.actions)[0].caster = 255; }); }, 2},
      {"a skill past the caster's cards",
       [](Replay& r) { EditSide(r, 1, [](ServerActions& s) { (*s.actions)[0].skill = 50; }); }, 2},
      {"a target past the stage",
       [](Replay& r) { EditSide(r, 1, [](ServerActions& s) { (*s.actions)[0].target = 77; }); }, 2},
      {"the same card twice",
       [](Replay& r) { EditSide(r, 1, [](ServerActions& s) { s.actions->push_back(s.actions->front()); }); }, 2},
      {"a mulligan past the options", [](Replay& r) { EditSide(r, 0, [](ServerActions& s) { s.mulligan = 9; }); }, 1},
      {"a power that was not offered",
       [](Replay& r) { EditSide(r, 1, [](ServerActions& s) {
                         s.powers = std::vector<PowerAction>{{9, 0}};
                       }); }, 2},
      {"a perk for hero 200",
       [](Replay& r) {
         EditSide(r, 0, [](ServerActions& s) { s.perks = std::vector<PerkAction>{{std::string("perk_0001"), 200}}; });
       },
       1},
  };
  for (const auto& c : cases) {
    Replay spoiled = recorded;
    c.spoil(spoiled);
    // Through the text of the match document, as a stored replay arrives.
    Replay stored = Json::Parse<Replay>(Json::Serialize(spoiled));
    stored.RestoreQueues();
    const std::unique_ptr<Simulator> back = Testing::PlayBack(database, match, true, stored, nullptr);
    EXPECT_EQ(back->m_SimResult.m_EndState, EndState::ERROR) << c.what;
    EXPECT_EQ(back->m_State, SimulatorState::SIMULATION_COMPLETE) << c.what;
    EXPECT_FALSE(back->m_PlayReplay) << c.what;
    ASSERT_NE(back->m_SimBoard, nullptr) << c.what;
    EXPECT_EQ(back->m_SimBoard->m_CurrentRound, c.lastRound) << c.what;
  }
}

}  // namespace
}  // namespace Raid
