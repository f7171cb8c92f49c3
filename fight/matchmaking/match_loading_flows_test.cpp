// The loading screen around the match flows, with the client's own loading
// screen behind the persistent UI: each flow shows it and, once the flow
// is over, leaves it hidden with the hard input block lifted.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/scripted_reply.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "fight/controller/game_manager.h"
#include "fight/gameplay_logic_scene.h"
#include "fight/testing/search_fixture.h"
#include "shell/testing/stand_in_popups.h"
#include "ui/testing/loading_screen_probe.h"

namespace fight {

namespace {

class MatchLoadingFlows : public fight_testing::SearchFixture {
 protected:
  // The root's match manager, which outlives the menus.
  MatchManager& RootMatch() {
    fight::RegisterGameplayLogicScenes(harness_.GetEngine());
    MatchManager& match = root_->GetObject().Add<MatchManager>(MatchManagerServicesOf(harness_.GetEngine()));
    root_->m_MatchManager = &match;
    manager_ = nullptr;
    return match;
  }
  bool Shown() { return ui_testing::LoadingScreenShown(harness_.GetEngine()); }
  bool HardBlocked() { return ui_testing::InputHardBlocked(harness_.GetEngine()); }
  // Starts the flow, waits for the screen, runs `then` and waits for the
  // screen to go with the block.
  void ExpectShownThenHidden(const std::function<void()>& start, const std::function<void()>& then = {}) {
    // The menus take it down once their own set-up is done.
    ASSERT_TRUE(Paced([&] { return !Shown() && !HardBlocked(); }, 10.0)) << "the menus are up";
    start();
    ASSERT_TRUE(Paced([&] { return Shown(); }, 30.0)) << "the flow shows the loading screen";
    EXPECT_TRUE(HardBlocked());
    if (then) then();
    ASSERT_TRUE(Paced([&] { return !Shown() && !HardBlocked(); }, 60.0))
        << "shown " << Shown() << ", hard-blocked " << HardBlocked();
  }
};

TEST_F(MatchLoadingFlows, AWeeklyRaidsQueueShowsItUntilItsMatchHasLoaded) {
  Serve(0, 1);
  MatchManager& match = RootMatch();
  ExpectShownThenHidden([&] { match.WeeklyRaid(); });
  EXPECT_NE(fight::GameManager::Instance(), nullptr) << "the raid's fight is there";
}

TEST_F(MatchLoadingFlows, AWeeklyRaidsFailedFetchShowsItsErrorWithTheScreenDownAndARetryLoads) {
  // Core's popups reach a stand-in whose retry button the test presses.
  auto& popups = harness_->CreateObject("ServerErrorPopups").Add<shell_testing::StandInPopups>();
  // The fight's scene load takes the stand-in away with the menus' scene.
  const engine::Ref<engine::Object> popupsObject(popups.GetObject());
  const auto asking = [&] { return popups.GetPopupByType("GAMEPLAY_SERVER_ERROR"); };
  Serve(0, 1);
  backend_.Once("GET", "matches/current", local_backend::ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  MatchManager& match = RootMatch();
  ExpectShownThenHidden([&] { match.WeeklyRaid(); },
                        [&] {
                          ASSERT_TRUE(Paced([&] { return asking() != nullptr; }, 30.0)) << "the fetch's error is shown";
                          EXPECT_FALSE(Shown()) << "the error is not under the loading screen";
                          EXPECT_FALSE(HardBlocked());
                          popups.PressAccept();
                        });
  // The retry's match loads as any other and takes the screen down again.
  EXPECT_TRUE(Paced([&] { return fight::GameManager::Instance() != nullptr && !Shown() && !HardBlocked(); }, 60.0))
      << "the retry's match is there";
  if (engine::Object* object = popupsObject.Get()) harness_->DestroyNow(*object);
}

TEST_F(MatchLoadingFlows, AQueueAnswerAfterTheFetchsErrorLeavesTheErrorUncovered) {
  // The raid is found as it is queued: the match's notification, its
  // failed fetch and the error popup all come before the queue's answer.
  auto& popups = harness_->CreateObject("ServerErrorPopups").Add<shell_testing::StandInPopups>();
  const engine::Ref<engine::Object> popupsObject(popups.GetObject());
  Serve(0, 1, false, 1500);
  backend_.Once("GET", "matches/current", local_backend::ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  MatchManager& match = RootMatch();
  ASSERT_TRUE(Until([&] { return !Shown() && !HardBlocked(); })) << "the menus are up";
  match.WeeklyRaid();
  ASSERT_TRUE(Until([&] { return popups.GetPopupByType("GAMEPLAY_SERVER_ERROR") != nullptr; }));
  EXPECT_EQ(match.m_LastQueueType, Raid::SimulationType::UNDEFINED) << "the queue's answer is still to come";
  ASSERT_TRUE(Until([&] { return match.m_LastQueueType == Raid::SimulationType::RAID_PVE; }));
  EXPECT_FALSE(Shown()) << "the error is not under the loading screen";
  EXPECT_FALSE(HardBlocked());
  popups.PressAccept();
  EXPECT_TRUE(Until([&] { return fight::GameManager::Instance() != nullptr && !Shown() && !HardBlocked(); }))
      << "the retry's match is there";
  if (engine::Object* object = popupsObject.Get()) harness_->DestroyNow(*object);
}

TEST_F(MatchLoadingFlows, AWeeklyRaidsQueueEndedByTheBackendLeavesTheMenusUsable) {
  MatchManager& match = RootMatch();
  ExpectShownThenHidden([&] { match.WeeklyRaid(); }, [&] { match.QueueCancelled(); });
  EXPECT_EQ(fight::GameManager::Instance(), nullptr);
}

TEST_F(MatchLoadingFlows, AnOnlineMatchsStartShowsItUntilTheFightHasLoaded) {
  Serve(1, 1);
  MatchManager& match = RootMatch();
  ExpectShownThenHidden([&] { engine::StartTask(match, match.FindMatch(Raid::SimulationType::PVP)); });
  EXPECT_NE(fight::GameManager::Instance(), nullptr);
}

TEST_F(MatchLoadingFlows, TheFirstTutorialShowsItUntilItsFightHasLoaded) {
  MatchManager& match = RootMatch();
  ExpectShownThenHidden([&] { match.StartTrainingGroundMatch(nullptr); });
  EXPECT_NE(fight::GameManager::Instance(), nullptr);
}

}  // namespace

}  // namespace fight
