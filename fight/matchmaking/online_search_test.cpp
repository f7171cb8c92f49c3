// An online search over real HTTP against the local backend, on the
// harness's fake clock: the queue, the matchmaker's pokes while searching,
// the fetch of the match the notification document names, the opponent
// checks until the backend starts it, and the gameplay scene's load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "fight/controller/game_manager.h"
#include "fight/gameplay_logic_scene.h"
#include "fight/results/popup_find_match_handler.h"
#include "fight/testing/search_fixture.h"
#include "platform/http/http_pacing.h"

namespace fight {

namespace {

using OnlineSearch = fight_testing::SearchFixture;

TEST_F(OnlineSearch, PokesEveryFiveSecondsThenFetchesAndChecksUntilTheMatchStarts) {
  // In lock step each answer comes in the frame after its request however
  // busy the machine, so the fake-clock times below do not drift with it.
  harness_->Facility<platform::HttpPacing>().lockStep = true;
  Serve(2, 2);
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

  // Against the bot no match-found popup shows; the checks still ran.
  EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "show CONFIRMATION"), 0u);
  // The searching popup showed while the search ran, and closed at once.
  EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "show SEARCHING_MATCH"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "close SEARCHING_MATCH"), 1u);
  EXPECT_LT(FrameOf("ui.popups", "close SEARCHING_MATCH"), fetched + 1);

  // The backend saw them in this order, the fetch after the new match.
  EXPECT_EQ(MatchRoutes(),
            (std::vector<std::string>{"matches/queue/PVP", "matchmaking/PVP", "matchmaking/PVP", "matches/current",
                                      "matches/current/check", "matches/current/check"}));
  for (const local_backend::LoggedRequest& poke : backend_.RequestsTo("matchmaking/PVP")) {
    EXPECT_EQ(poke.listener, local_backend::BackendService::Matchmaker);
  }
}

TEST_F(OnlineSearch, AQueueEndedWhileTheFightsSceneLoadsGoesBackToTheMenus) {
  fight::RegisterGameplayLogicScenes(harness_.GetEngine());
  // The root's match manager, which outlives the menus.
  MatchManager& match = root_->GetObject().Add<MatchManager>(MatchManagerServicesOf(harness_.GetEngine()));
  root_->m_MatchManager = &match;
  Serve(1, 1);
  engine::StartTask(match, match.FindMatch(Raid::SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return fight::GameManager::Instance() != nullptr; }, 30.0));
  manager_ = nullptr;
  fight::GameManager& game = engine::testing::The(fight::GameManager::Instance());
  ASSERT_FALSE(game.m_GameplayLogicReady) << "still setting up";
  const std::size_t menus = harness_.GetJournal().Count("scene", "loaded MENUS");
  match.QueueCancelled();
  ASSERT_TRUE(Paced([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") > menus; }, 30.0));
  EXPECT_EQ(fight::GameManager::Instance(), nullptr);
  EXPECT_EQ(match.m_MatchData, nullptr);
  EXPECT_TRUE(harness_.GetJournal().Find("fight", "start").empty()) << "the fight never started";
  EXPECT_TRUE(harness_.GetJournal().Find("game", "while there is a scene loading").empty());
  EXPECT_TRUE(harness_.GetJournal().Find("game", "[GameManager]").empty()) << "left without an error";
}

// Pokes the matchmaker answers but that never pair: the backend's queue
// would end at its time limit (60 s in the server configuration), and when
// it does not, the client ends the search a poke later itself: the popup
// tells the time limit, the queue is left, and the player closes it.
TEST_F(OnlineSearch, ASearchWhosePokesNeverPairEndsAtTheQueuesTimeLimit) {
  harness_->Facility<platform::HttpPacing>().lockStep = true;
  Serve(1000, 1);
  engine::StartTask(*manager_, manager_->FindMatch(Raid::SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return !harness_.GetJournal().Find("fight.results", "search").empty(); }, 10.0));
  const std::int64_t searching = FrameOf(MatchManager::kChannel, "searching");
  ASSERT_TRUE(Paced([&] { return manager_->m_FindMatchPopup.Get() == nullptr; }, 80.0));
  const std::vector<double> overdue = SecondsAfter(searching, MatchManager::kSearchChannel, "search overdue");
  ASSERT_EQ(overdue.size(), 1u);
  EXPECT_NEAR(overdue[0], 65.0, 0.2);
  EXPECT_EQ(backend_.RequestsTo("matchmaking/PVP").size(), 12u) << "the pokes until the limit, none after";
  ASSERT_TRUE(Paced([&] { return !backend_.RequestsTo("matches/queue/cancel").empty(); }, 5.0));
  std::vector<std::string> stopped;
  for (const engine::JournalEntry& line : harness_.GetJournal().Find("fight.results", "search")) {
    if (line.Field("stopped") == "true") stopped.emplace_back(line.Field("seconds"));
  }
  EXPECT_EQ(stopped, std::vector<std::string>{"65"}) << "at the same tick";
  // The popup stays to tell the player, until closed.
  PopupFindMatchHandler& popup = engine::testing::The(harness_->FindFirst<PopupFindMatchHandler>());
  EXPECT_EQ(engine::testing::The(popup.m_SearchingTimeText.Get()).Text(),
            GameUtils::GetTranslation("INFO/TID_TIME_LIMIT_EXCEEDED"));
  EXPECT_TRUE(popup.ClosePopup(false, true));
  EXPECT_EQ(manager_->m_MatchData, nullptr);
}

}  // namespace

}  // namespace fight
