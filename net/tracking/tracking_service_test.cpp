/*
 * Drives a TrackingService on a harness object and checks its effects from outside: error lines in
 * the journal, requests to the backend's event log and the tracking slot. Tutorial steps are
 * followed up to the JSON body of the post. Posts are queued, so a test must finish the pending
 * request before it can see the next one.
 */
#include "net/tracking/tracking_service.h"

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "net/testing/rest_fixture.h"
#include "net/testing/session_stand_ins.h"

namespace {

using net::GameScene;
using Kind = net::TrackingService::TutorialKind;

class TrackingServiceTest : public net_testing::SessionTest {
 protected:
  // Adding the component is all the setup needed; the last test shows that this also fills the
  // slot.
  TrackingServiceTest() : service_(harness_->CreateObject("Database").Add<net::TrackingService>()) {}

  net::TrackingService& service_;
};

TEST_F(TrackingServiceTest, OnlyScenesWithoutASceneEventAreErrors) {
  struct Case {
    GameScene scene;
    bool tracked;
  };
  const Case cases[] = {
      {GameScene::MENUS, true},       {GameScene::GAMEPLAY, true},          {GameScene::TREASURE_ROOM, true},
      {GameScene::LOGIN_SCENE, true}, {GameScene::CHARACTER_VIEWER, false}, {GameScene::PERSISTENT_SCENE, false},
      {GameScene::UNDEFINED, false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so an error line found below comes from this scene and not from an
    // earlier one.
    harness_.GetJournal().Clear();
    service_.SendSceneEvent(c.scene);
    const auto errors = net_testing::ErrorLines(harness_);
    if (c.tracked) {
      EXPECT_TRUE(errors.empty()) << net::GameSceneName(c.scene);
    } else {
      // Stops the test here, since front() of an empty list is undefined.
      ASSERT_FALSE(errors.empty()) << net::GameSceneName(c.scene);
      EXPECT_EQ(errors.front(), "[TrackingService] Scene " + net::GameSceneName(c.scene) + " is not tracked");
    }
  }
}

TEST_F(TrackingServiceTest, ForwardedTutorialStepsReachTheEventLog) {
  struct Case {
    bool hasPhase;
    bool prePhase;
    bool forward;
    Kind kind;
    std::optional<std::string> content;
  };
  // The kind puts a letter after the leading number of the step: M for MENUS, G for GAMEPLAY and
  // none for READY, so "1_step" becomes "1M_step_2Post", "1G_step_1Pre" or "1_step_2Post". The
  // last two rows are not forwarded and expect no post.
  const Case cases[] = {
      {true, false, true, Kind::MENUS, "1M_step_2Post"}, {true, true, true, Kind::GAMEPLAY, "1G_step_1Pre"},
      {false, false, true, Kind::READY, "1_step"},       {true, false, true, Kind::READY, "1_step_2Post"},
      {true, false, false, Kind::MENUS, std::nullopt},   {false, true, false, Kind::GAMEPLAY, std::nullopt},
  };
  // Set by hand so that the "time" in the body can be compared exactly.
  slots_.serverClock.nowMs = 1767300000000;
  for (const Case& c : cases) {
    // Requests from earlier cases stay in the list, so each case compares with the count before
    // its own call.
    const std::size_t before = RequestsTo("players/self/log-event").size();
    service_.IncrementTutorialEvent("1_step", 1, true, c.hasPhase, c.prePhase, true, c.forward, c.kind);
    const auto posts = RequestsTo("players/self/log-event");
    if (!c.content) {
      EXPECT_EQ(posts.size(), before);
      continue;
    }
    ASSERT_EQ(posts.size(), before + 1) << *c.content;
    EXPECT_EQ(posts.back().method, platform::HttpMethod::Post);
    const nlohmann::json body = nlohmann::json::parse(posts.back().body);
    EXPECT_EQ(body["type"], "TUTORIAL");
    EXPECT_EQ(body["content"], *c.content);
    // No tutorial definitions are loaded in this test, so only the presence of the version is
    // checked; its value has a test of its own below.
    EXPECT_TRUE(body["parameters"].contains("tutorialVersion"));
    EXPECT_EQ(body["time"], 1767300000000);
    // Answers the post; otherwise the next case's step would wait behind it and its count would
    // not grow.
    FinishRequests();
  }
}

TEST_F(TrackingServiceTest, TutorialStepsArePostedOneAtATimeInTheirOrder) {
  const std::size_t before = RequestsTo("players/self/log-event").size();
  service_.IncrementTutorialEvent("1_step", 1, true, true, true, true, true, Kind::GAMEPLAY);
  service_.IncrementTutorialEvent("1_step", 1, true, true, false, true, true, Kind::GAMEPLAY);
  // Both steps are sent by now, but only the first has been posted.
  ASSERT_EQ(RequestsTo("players/self/log-event").size(), before + 1) << "the second waits for the first's answer";
  FinishRequests();
  const auto posts = RequestsTo("players/self/log-event");
  ASSERT_EQ(posts.size(), before + 2);
  // Indexed from the earlier count, so the pre step must come first and the post step after it.
  EXPECT_EQ(nlohmann::json::parse(posts[before].body)["content"], "1G_step_1Pre");
  EXPECT_EQ(nlohmann::json::parse(posts[before + 1].body)["content"], "1G_step_2Post");
}

TEST_F(TrackingServiceTest, TheTutorialEventCarriesTheLoadedTutorialVersion) {
  auto& assets = harness_->Facility<engine::Assets>();
  // The root and the readers are in place before Setup starts, as loading the test definitions
  // needs both.
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "net/testdata/tutorial");
  RegisterContentReaders(assets);
  AddressableManager& definitions = harness_->CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::StartTask(definitions, definitions.Setup());
  // Setup runs as a task over several steps. The event is sent only once loading is done, so that
  // it can carry the loaded version.
  ASSERT_TRUE(harness_.StepUntil([&] { return definitions.m_IsLoaded; }, 400));

  service_.IncrementTutorialEvent("1_step", 1, true, true, false, true, true, Kind::MENUS);
  const auto posts = RequestsTo("players/self/log-event");
  ASSERT_EQ(posts.size(), 1u);
  // The version starts with MENUS, like the kind of the step sent above.
  EXPECT_EQ(nlohmann::json::parse(posts.back().body)["parameters"]["tutorialVersion"], "MENUS.5.2");
}

TEST_F(TrackingServiceTest, FillsTheTrackingSlotWhileItLives) {
  EXPECT_EQ(FindCurrent(&ManagerSlots::tracking), &service_);
  // From here on service_ must not be used, as its object is being destroyed. The slot is read
  // after one more step, which lets the engine carry the destruction out.
  harness_->Destroy(service_.GetObject());
  harness_.Step();
  EXPECT_EQ(FindCurrent(&ManagerSlots::tracking), nullptr);
}

}  // namespace
