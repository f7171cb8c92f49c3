// An online search over real HTTP against the local test backend, on the
// harness's fake clock: the queue, the matchmaker's pokes while searching,
// the fetch of the match the notification document names, the opponent
// checks until the backend starts it, and the gameplay scene's load.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "account/testing/menus_fixture.h"
#include "fight/client/match_manager.h"
#include "testing/backend/served_match.h"

namespace {

class OnlineSearch : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin();
    LoadPlayer(Returning());
    std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/matches/sample_match.json");
    local_backend::ServedMatch match;
    match.matchData = nlohmann::json::parse(file)["matchData"];
    match.firstSeeds = {11, 12, 13};
    match.pokesToFind = 2;
    match.checksToStart = 2;
    routes_.ServeMatch(match);
    manager_ = &harness_->CreateObject("SearchingMatchManager").Add<MatchManager>();
  }

  // Frames of the fake clock, each given a little real time, so that an
  // answer arrives within a frame or two of its request.
  bool Paced(const std::function<bool()>& done, double fakeSeconds) {
    const int frames = static_cast<int>(fakeSeconds / static_cast<double>(harness_.FrameTime()));
    for (int i = 0; i < frames && !done(); ++i) {
      if (!harness_.Step()) return done();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }

  // Seconds of the fake clock from `from` to each journal line of the
  // channel with the text.
  std::vector<double> SecondsAfter(std::int64_t from, const char* channel, const char* text) {
    std::vector<double> seconds;
    for (const engine::JournalEntry& entry : harness_.GetJournal().Find(channel, text)) {
      seconds.push_back(static_cast<double>(entry.frame - from) * static_cast<double>(harness_.FrameTime()));
    }
    return seconds;
  }

  std::int64_t FrameOf(const char* channel, const char* text) {
    const auto lines = harness_.GetJournal().Find(channel, text);
    return lines.empty() ? -1 : lines.front().frame;
  }

  MatchManager* manager_ = nullptr;
};

TEST_F(OnlineSearch, PokesEveryFiveSecondsThenFetchesAndChecksUntilTheMatchStarts) {
  engine::StartTask(*manager_, manager_->FindMatch(Raid::SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return manager_->m_MatchData != nullptr; }, 30.0));
  EXPECT_FALSE(manager_->IsUsingLocalServer());
  EXPECT_EQ(manager_->m_FirstSeed, (std::array<std::int32_t, 3>{11, 12, 13}));
  EXPECT_TRUE(manager_->m_Player1) << "the backend made the queued player its player 1";
  EXPECT_FALSE(manager_->m_MatchId.empty());
  // The gameplay scene's load replaces the scene this manager lives in.
  ASSERT_TRUE(Paced([&] { return !harness_.GetJournal().Find("scene", "load GAMEPLAY").empty(); }, 30.0));
  manager_ = nullptr;

  const std::int64_t searching = FrameOf(MatchManager::kChannel, "searching");
  const std::int64_t fetched = FrameOf(MatchManager::kChannel, "match fetched");
  ASSERT_GE(searching, 0);
  ASSERT_GT(fetched, searching);
  const std::vector<double> pokes = SecondsAfter(searching, MatchManager::kSearchChannel, "poke");
  ASSERT_EQ(pokes.size(), 2u) << "found at the second poke";
  EXPECT_NEAR(pokes[0], 5.0, 0.1);
  EXPECT_NEAR(pokes[1], 10.0, 0.1);
  const std::vector<double> checks = SecondsAfter(fetched, MatchManager::kSearchChannel, "opponent check");
  ASSERT_EQ(checks.size(), 2u) << "started at the second check";
  EXPECT_NEAR(checks[0], 10.0, 0.1);
  EXPECT_NEAR(checks[1], 13.0, 0.1);

  // The backend saw them in this order, the fetch after the new match.
  std::vector<std::string> routes;
  for (const local_backend::LoggedRequest& request : backend_.Requests()) {
    const std::string route = request.Route();
    if (route.starts_with("matches/") || route.starts_with("matchmaking/")) routes.push_back(route);
  }
  EXPECT_EQ(routes, (std::vector<std::string>{"matches/queue/PVP", "matchmaking/PVP", "matchmaking/PVP",
                                              "matches/current", "matches/current/check", "matches/current/check"}));
  for (const local_backend::LoggedRequest& poke : backend_.RequestsTo("matchmaking/PVP")) {
    EXPECT_EQ(poke.listener, local_backend::BackendService::Matchmaker);
  }
}

}  // namespace
