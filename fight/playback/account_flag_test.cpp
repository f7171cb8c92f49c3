// The account flags the playback reports, over real HTTP against the local
// backend: the tutorial's start at a first training match, retried a
// second apart after failures up to its budget, never two at a time; the
// chests hint once after a ranked win. The exchanges run in lock step: each
// answer comes in the frame after its request however busy the machine, so
// the counts and the fake-clock gaps read here never depend on how fast the
// backend's thread got its turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/search_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "platform/http/http_pacing.h"

namespace fight {

namespace {

using local_backend::ScriptedReply;
using Model::AccountFlag;

class AccountFlags : public fight_testing::SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    harness_->Facility<platform::HttpPacing>().lockStep = true;
    engine::Object& object = harness_->CreateObject("Playback");
    game_ = &object.Add<fight::GameManager>();
    // The controller's own start-up needs a match; these tests need only
    // its simulator's configuration.
    game_->SetEnabled(false);
    playback_ = &object.Add<VisualizationManager>(fight::FindVisualizationServices(object.GetEngine()));
    playback_->m_GameManager = game_;
    harness_.SetFrameTime(0.05f);
  }
  Model::PlayerData& Player() { return *GameUtils::GetPlayerData(); }
  std::vector<local_backend::LoggedRequest> FlagPuts() const {
    std::vector<local_backend::LoggedRequest> puts;
    for (const local_backend::LoggedRequest& request : backend_.Requests()) {
      if (request.method == "PUT" && request.Route() == "players/self/accountflag") puts.push_back(request);
    }
    return puts;
  }
  // The frames of the flag's requests as the client journals them.
  std::vector<std::int64_t> FlagFrames() {
    std::vector<std::int64_t> frames;
    for (const engine::JournalEntry& line : harness_.GetJournal().Find("http", "PUT /api/players/self/accountflag")) {
      if (line.text == "PUT /api/players/self/accountflag") frames.push_back(line.frame);
    }
    return frames;
  }
  void StartOf(Raid::SimulationType type) {
    game_->m_Simulator = fight_testing::MakeSimulator(type);
    playback_->Setup();
    Raid::SimulatorStateSnapshot start;
    start.m_State = Raid::SimulatorState::START_RAID;
    playback_->VisualizationRequestOnStateChangeCallback(start);
  }

  fight::GameManager* game_ = nullptr;
  VisualizationManager* playback_ = nullptr;
};

TEST_F(AccountFlags, AFirstTrainingStartReportsTheTutorialsStartOnce) {
  const struct {
    const char* name;
    Raid::SimulationType type;
    bool started;
    std::size_t puts;
  } cases[] = {
      {"a first training start", Raid::SimulationType::TRAINING, false, 1},
      {"the tutorial already started", Raid::SimulationType::TRAINING, true, 0},
      {"not a training match", Raid::SimulationType::PVP, false, 0},
  };
  std::size_t before = 0;
  for (const auto& c : cases) {
    Player().SetAccountFlag(AccountFlag::TUTORIAL_STARTED, c.started);
    Player().SetAccountFlag(AccountFlag::TUTO_01, false);
    StartOf(c.type);
    EXPECT_EQ(playback_->m_GraphicsStateQueue.size(), 1u) << c.name;
    Paced([&] { return FlagPuts().size() >= before + c.puts && !playback_->m_AccountFlagRequestPending; }, 5.0);
    Paced([] { return false; }, 0.5);
    const std::vector<local_backend::LoggedRequest> puts = FlagPuts();
    EXPECT_EQ(puts.size() - before, c.puts) << c.name;
    if (c.puts > 0 && puts.size() > before) {
      EXPECT_NE(puts.back().body.find("\"flag\":8192"), std::string::npos) << puts.back().body;
      EXPECT_NE(puts.back().body.find("batteryLevel"), std::string::npos) << puts.back().body;
      EXPECT_TRUE(Player().GetAccountFlag(AccountFlag::TUTORIAL_STARTED)) << c.name;
    }
    before = puts.size();
  }
}

TEST_F(AccountFlags, FailedReportsAreRetriedASecondApartWithinTheirBudget) {
  backend_.Once("PUT", "players/self/accountflag", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  backend_.Once("PUT", "players/self/accountflag", ScriptedReply::HttpStatus(500));
  bool done = false;
  playback_->SendAccountFlag(AccountFlag::TUTORIAL_STARTED, 50, [&done] { done = true; });
  // A second call while one is in flight sends nothing.
  playback_->SendAccountFlag(AccountFlag::TUTORIAL_STARTED, 50, [] {});
  ASSERT_TRUE(Paced([&] { return done; }, 10.0));
  const std::vector<std::int64_t> frames = FlagFrames();
  ASSERT_EQ(frames.size(), 3u);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_GE(static_cast<double>(frames[i] - frames[i - 1]) * static_cast<double>(harness_.FrameTime()), 1.0);
  }
  EXPECT_EQ(FlagPuts().size(), 3u);
}

TEST_F(AccountFlags, AReportThatAlwaysFailsStopsAfterItsBudget) {
  backend_.Always("PUT", "players/self/accountflag", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  Player().SetAccountFlag(AccountFlag::TUTORIAL_STARTED, false);
  bool done = false;
  playback_->SendAccountFlag(AccountFlag::TUTORIAL_STARTED, 50, [&done] { done = true; });
  Paced([&] { return FlagPuts().size() >= 50 && !playback_->m_AccountFlagRequestPending; }, 80.0);
  Paced([] { return false; }, 3.0);
  EXPECT_EQ(FlagPuts().size(), 50u);
  EXPECT_FALSE(done);
  EXPECT_FALSE(playback_->m_AccountFlagRequestPending);
  EXPECT_FALSE(Player().GetAccountFlag(AccountFlag::TUTORIAL_STARTED));
}

TEST_F(AccountFlags, TheChestsHintIsReportedOnceAfterTheFirstRankedWin) {
  const struct {
    const char* name;
    bool seen;
    std::size_t puts;
  } cases[] = {
      {"a first ranked win", false, 1},
      {"the hint already seen", true, 0},
  };
  std::size_t before = 0;
  for (const auto& c : cases) {
    Player().SetAccountFlag(AccountFlag::REMEMBER_OPEN_CHESTS, c.seen);
    game_->m_Simulator = fight_testing::MakeSimulator(Raid::SimulationType::PVP);
    playback_->Setup();
    playback_->m_VisualizationRunning = true;
    engine::StartTask(*playback_, playback_->PlayerWins());
    ASSERT_TRUE(Paced([&] { return !playback_->m_VisualizationRunning; }, 20.0)) << c.name;
    Paced([] { return false; }, 0.5);
    const std::vector<local_backend::LoggedRequest> puts = FlagPuts();
    ASSERT_EQ(puts.size() - before, c.puts) << c.name;
    if (c.puts > 0) {
      EXPECT_NE(puts.back().body.find("\"flag\":32"), std::string::npos) << puts.back().body;
    }
    EXPECT_TRUE(Player().GetAccountFlag(AccountFlag::REMEMBER_OPEN_CHESTS)) << c.name;
    before = puts.size();
  }
}

}  // namespace

}  // namespace fight
