// The start-up of the persistent root over the platform stand-ins and
// FakeHttp: the steps in order to the log-in scene, the first launch and
// its log, the environment answers, a failed probe and its popup, and the
// idle check.
#include "shell/root/persistent_managers.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "content/locator/content_locator.h"
#include "content/memory/memory_manager.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_screen.h"
#include "model/player/loaded_account_tables.h"
#include "model/player/player_achievements.h"
#include "model/player/player_services.h"

#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/notifications/notification_manager.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/session/session_slots.h"
#include "net/slots/net_slots.h"
#include "net/testing/rest_fixture.h"
#include "platform/testing/real_time_wait.h"
#include "shell/clock/server_time_keeper.h"
#include "shell/input/input_manager.h"
#include "shell/root/dialogue_control.h"
#include "shell/root/match_control.h"
#include "shell/root/persistent_auth.h"
#include "shell/root/purchase_control.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "shell/testing/named_stand_in.h"
#include "shell/testing/stand_in_popups.h"
#include "shell/testing/startup_fixture.h"

namespace shell {
namespace {

using engine::testing::The;

using platform::FakeHttpAnswer;
using platform::HttpMethod;

// Stands in for the persistent authentication and reports a signed-in user whenever it is asked.
// It has both bases because the root keeps the authentication as a plain Manager and reaches its
// answers through the PersistentAuth interface, so one object must serve as both.
class SignedInAuth : public shell_testing::NamedStandIn, public PersistentAuth {
 public:
  bool IsUserAuthenticated() const override { return true; }
};

// Adds short ways to the root's managers on top of the shared start-up fixture. The accessors read
// the root's places at the moment of the call, so they are for use after Start() has built the
// root.
class Startup : public shell_testing::StartupTest {
 protected:
  // The routine's step counter becomes 16 once it has ended, so going past kLastStep (15) means
  // that step 15 itself has finished and not merely begun. The result is false when the frames
  // allowed run out first, which the test without a server configuration relies on.
  bool ReachLogin() {
    return StepUntil([&] { return root_->CurrentStep() > PersistentManagers::kLastStep; });
  }
  shell_testing::StandInPopups& Popups() {
    return The(dynamic_cast<shell_testing::StandInPopups*>(root_->m_PopupsManager.Get()));
  }
  InputManager& Input() { return The(root_->m_InputManager.Get()); }
  net::BackendManager& Backend() { return The(root_->m_BackendManager.Get()); }
  const shell_testing::StandInPopups::Shown& Shown() { return The(Popups().Current()); }
  // A signed-in player's session takes the persistent authentication's place.
  void SignIn() {
    // The component is added to the root's own object and then put in the root's place, replacing
    // whatever the place held. The idle tests call this after the log-in scene is reached, so the
    // start-up itself runs with nobody authenticated.
    auto& auth = root_->GetObject().Add<SignedInAuth>();
    auth.m_TrackingName = "10_PersistentAuthManager";
    root_->m_PersistentAuthManager = engine::Ref<Manager>(&auth);
  }
  // Gives the first header whose name matches exactly, or null when the request has none. The
  // pointer leads into the request, so it must not outlive it.
  const std::string* HeaderOf(const platform::HttpRequest& request, const std::string& name) {
    for (const auto& header : request.headers) {
      if (header.name == name) return &header.value;
    }
    return nullptr;
  }
};

// Checks the fixed order through the journal, one line for each step, so a step that is skipped,
// repeated or moved shows up as a wrong count or a wrong line.
TEST_F(Startup, TheStepsRunInOrderToTheLogInScene) {
  WriteServerConfig();
  Start();
  const bool reached = ReachLogin();
  // The journal is printed only on failure, to show how far the sequence came before it stalled.
  if (!reached) harness_.GetJournal().Print(std::cerr);
  ASSERT_TRUE(reached) << root_->CurrentStep() << " " << root_->CurrentStepName();
  const std::vector<std::string> lines = StepLines();
  // Steps 0 to 15 make sixteen lines. The count is asserted first because the loop below indexes
  // the table of names by line.
  ASSERT_EQ(lines.size(), 16u);
  // The position in this table is the step number, while the number inside a manager's name is
  // not: step 1 runs 13_InfoTooltipManager and step 9 runs 01_BackendManager.
  const char* names[] = {"step=0 ",
                         "step=1 13_InfoTooltipManager",
                         "step=2 12_SettingsManager",
                         "step=3 07_PerformanceSettingsManager",
                         "step=4 06_AddressableManager",
                         "step=5 08_MemoryManager",
                         "step=6 09_PopupsManager",
                         "step=7 environment",
                         "step=8 17_PurchaseManager",
                         "step=9 01_BackendManager",
                         "step=10 10_PersistentAuthManager",
                         "step=11 02_DatabaseManager",
                         "step=12 11_ServerDataManager",
                         "step=13 all managers loaded",
                         "step=14 AllManagersInitializedPre LOGIN_SCENE",
                         "step=15 input unblocked"};
  // A reverse search limited to position 0 is a prefix test, so whatever a line carries after the
  // name is ignored. The space after the number keeps "step=1 " from matching a line of step 10.
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(names[i], 0), 0u) << lines[i];
  EXPECT_EQ(harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE"), 1u);
  EXPECT_TRUE(Input().CanProcessInput());
  // The audio set-up is not one of the numbered steps and may still be running when they end, so
  // it gets a wait of its own.
  EXPECT_TRUE(StepUntil([&] { return harness_.GetJournal().Count("startup", "audio done") == 1; }));
}

// The root's clock looks the device's address up during the start-up and
// keeps only a dotted quad: a malformed answer is asked for again once the
// retry's ping through the root's probe gets through.
TEST_F(Startup, TheClockKeepsOnlyADottedQuadAsTheDevicesAddress) {
  // The queued answers are used in order. In the first, 300 is above 255, the highest value a part
  // of a dotted quad can have, so it has the right shape but must still be refused.
  http_->Once(HttpMethod::Get, "/", FakeHttpAnswer::Reply(200, "300.1.1.1"));
  http_->Once(HttpMethod::Get, "/", FakeHttpAnswer::Reply(200, "203.0.113.7\n"));
  WriteServerConfig();
  Start();
  ASSERT_TRUE(ReachLogin());
  const ServerTimeKeeper& clock = The(root_->m_Clock.Get());
  // The retry's ping resolves on a thread of its own: frames run until it
  // has, on the wall clock.
  ASSERT_TRUE(platform::test_support::StepUntilReal(
      harness_, [&] { return clock.m_UserIpAddress != ServerTimeKeeper::kAddressUnknown; }));
  // The accepted text is stored as it came: the line break at its end neither fails the check nor
  // is cut off.
  EXPECT_EQ(clock.m_UserIpAddress, "203.0.113.7\n");
  std::size_t lookups = 0;
  for (const auto& request : http_->Requests()) lookups += request.url == "https://ip.lookup.test/" ? 1u : 0u;
  EXPECT_EQ(lookups, 2u);
}

TEST_F(Startup, WhileInputIsBlockedTheBlockerTakesTapsAcrossTheScreenUnseen) {
  WriteServerConfig();
  Start();
  // One frame is enough for the blocker to reach the draw list, and early enough that the start-up
  // has not yet given input back.
  harness_.Step();
  ASSERT_TRUE(Input().IsInputBlocked()) << "the start-up blocks input";
  engine::UiScreen& ui = harness_.GetEngine().Facility<engine::UiScreen>();
  const engine::DrawItem* blocker = ui.LastDrawList().First("InputBlocker");
  ASSERT_NE(blocker, nullptr);
  const engine::ScreenInfo& screen = harness_.GetEngine().GetScreen();
  EXPECT_EQ(blocker->screen, (engine::Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}));
  // The blocker has to stay in the draw list although it is fully transparent, because the hit
  // tests below must still find it.
  EXPECT_EQ(blocker->color.a, 0.0f);
  // Both points lie two units inside an edge, so a blocker that covered only the middle of the
  // screen would be missed here.
  for (const engine::Vec2 corner : {engine::Vec2{2, 2}, engine::Vec2{static_cast<float>(screen.width) - 2, 2}}) {
    const std::vector<engine::GraphicHit> hits = ui.HitTest(corner);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object->Name(), "InputBlocker");
  }
}

TEST_F(Startup, TheMemoryManagerCountsTheLoadsAndTheAccountTablesAnswerFromTheDefinitions) {
  WriteServerConfig();
  Start();
  // Asked right after Start(), before the definitions are loaded, so code that runs early in the
  // start-up has to expect null here.
  EXPECT_EQ(Model::CurrentAccountTables(), nullptr);
  ASSERT_TRUE(ReachLogin());
  MemoryManager& memory = The(root_->m_MemoryManager.Get());
  EXPECT_TRUE(memory.m_IsLoaded);
  // Addresses are compared: the content's load counter must be this very manager, not some other
  // counter.
  EXPECT_EQ(&ContentOf(harness_.GetEngine()).Counter(), &memory);
  // The cast tells the tables built on the loaded definitions from another implementation that
  // might sit in the same place.
  EXPECT_NE(dynamic_cast<const Model::LoadedAccountTables*>(Model::CurrentAccountTables()), nullptr);
}

TEST_F(Startup, TheSessionReachesTheRootsManagersThroughItsSlots) {
  WriteServerConfig();
  Start();
  ASSERT_TRUE(ReachLogin());
  net::SessionSlots& session = net::SessionSlotsOf(harness_.GetEngine());
  // Asserted before the comparison because two empty places would also compare equal.
  ASSERT_NE(root_->m_NotificationManager.Get(), nullptr);
  EXPECT_EQ(session.notifications.Get(), root_->m_NotificationManager.Get());
  EXPECT_EQ(session.match.Get(), root_->Match());
  EXPECT_EQ(session.purchases.Get(), root_->Purchases());
  EXPECT_NE(root_->Dialogue(), nullptr);
}

TEST_F(Startup, TheShellAndTheManagersOnItsRootFillEverySlotTheyOwn) {
  WriteServerConfig();
  Start();
  ASSERT_TRUE(ReachLogin());
  engine::Engine& engine = harness_.GetEngine();
  // The slots are spread over several holders: core's, the content's, the model's, the net
  // facility's and the session's. Each is checked once the start-up has ended, so a manager that
  // stops filling its slot is caught here and not at its first use.
  const ManagerSlots& slots = SlotsOf(engine);
  EXPECT_NE(slots.input.Get(), nullptr);
  EXPECT_NE(slots.audio.Get(), nullptr);
  EXPECT_NE(slots.orientation.Get(), nullptr);
  EXPECT_NE(slots.cameras.Get(), nullptr);
  EXPECT_NE(slots.serverClock.Get(), nullptr);
  EXPECT_NE(slots.settings.Get(), nullptr);
  EXPECT_NE(slots.browser.Get(), nullptr);
  EXPECT_NE(slots.crashReporter.Get(), nullptr);
  // The session's own, on the same root.
  EXPECT_NE(slots.serverData.Get(), nullptr);
  EXPECT_NE(slots.backendTarget.Get(), nullptr);
  EXPECT_NE(slots.tracking.Get(), nullptr);
  EXPECT_NE(slots.statusEffectKinds.Get(), nullptr);
  EXPECT_NE(slots.privateData.Get(), nullptr);
  EXPECT_NE(ContentOf(engine).database.Get(), nullptr);
  EXPECT_NE(Model::PlayerServicesSlot(engine).Get(), nullptr);
  EXPECT_NE(engine.Facility<net::NetSlots>().player.Get(), nullptr);
  const net::SessionSlots& session = net::SessionSlotsOf(engine);
  // The session sees the root through its PersistentRootLink base, so this slot must lead back to
  // the same object.
  EXPECT_EQ(session.root.Get(), root_);
  EXPECT_NE(session.match.Get(), nullptr);
  EXPECT_NE(session.purchases.Get(), nullptr);
  EXPECT_NE(session.serverConfig.Get(), nullptr);
  EXPECT_NE(session.notifications.Get(), nullptr);
  EXPECT_NE(Model::CurrentPlayerAchievements(), nullptr);
  EXPECT_NE(Model::CurrentAccountTables(), nullptr);
  EXPECT_NE(root_->Match(), nullptr);
  EXPECT_NE(root_->Purchases(), nullptr);
  EXPECT_NE(root_->Dialogue(), nullptr);
  EXPECT_NE(root_->m_SettingsManager.Get(), nullptr);
  EXPECT_NE(root_->m_UINotificationManager.Get(), nullptr);
  EXPECT_NE(root_->m_TreasureRoomHelperManager.Get(), nullptr);
}

TEST_F(Startup, WithoutAServerConfigurationTheSequenceWaitsAtStepTwelve) {
  Start();
  // Nothing wrote a server configuration, so the wait of step 12 never ends and the frame limit
  // does. As each step is awaited before the next, the counter stays at 12 however many frames
  // run.
  EXPECT_FALSE(ReachLogin());
  EXPECT_EQ(root_->CurrentStep(), 12);
  EXPECT_EQ(root_->CurrentStepName(), "11_ServerDataManager");
}

TEST_F(Startup, AFirstLaunchIsMarkedAndReportedUntilItsLogSucceeds) {
  WriteServerConfig();
  // Only the first post gets this answer, so the first launch fails to report itself while the
  // launch after the restart can succeed.
  http_->Once(HttpMethod::Post, "/api/logs/first-launch", FakeHttpAnswer::Reply(500, ""));
  Start();
  EXPECT_EQ(harness_->GetPrefs().GetInt("FirstLogin", 0), 1);
  EXPECT_TRUE(root_->m_UserIsNew);
  ASSERT_TRUE(ReachLogin());
  // Waiting for the pending count to reach zero as well makes sure the failed answer has been
  // delivered before the preferences are read; the post alone would only show that it was sent.
  ASSERT_TRUE(StepUntil([&] { return Posts("logs/first-launch") == 1 && http_->Pending() == 0; }));
  // The value is 1 while the launch is still to be reported and 2 once its log has succeeded, so a
  // 500 has to leave it at 1.
  EXPECT_EQ(harness_->GetPrefs().GetInt("FirstLaunchEvent", 0), 1);
  const platform::HttpRequest& post = http_->Requests().back();
  EXPECT_NE(HeaderOf(post, "DeviceId"), nullptr);
  EXPECT_EQ(The(HeaderOf(post, "X-Vorn-Secret")), net_testing::kBackendSecret);
  EXPECT_EQ(PersistentManagers::BUILD, "GOOGLE_" + harness_->GetDevice().appVersion);
  for (const auto& request : http_->Requests()) {
    // The address look-up goes to a public service, not the backend.
    if (request.url.find("/api/") == std::string::npos) continue;
    // A request without the header yields null, which is turned into a string that differs from
    // BUILD, so the check fails with the address in its message instead of reading through null.
    const std::string* build = HeaderOf(request, "Build");
    EXPECT_EQ(build != nullptr ? *build : std::string(), PersistentManagers::BUILD) << request.url;
  }

  // The next launch is still a first launch and posts again; its success
  // marks it reported.
  harness_->GetPrefs().Save();
  // The restart begins a new list of requests, which is why one post is expected at the end and
  // not two.
  Restart();
  WriteServerConfig();
  Start();
  ASSERT_TRUE(ReachLogin());
  ASSERT_TRUE(StepUntil([&] { return harness_->GetPrefs().GetInt("FirstLaunchEvent", 0) == 2; }));
  EXPECT_EQ(Posts("logs/first-launch"), 1u);
  // The secret travels as a header of the post, as checked above, but must not turn up in the
  // journal.
  EXPECT_FALSE(net_testing::JournalHolds(harness_.GetJournal(), net_testing::kBackendSecret));
}

// A stored "Resolution" is taken as the trace of an earlier launch. The root then neither sets its
// flag, writes "FirstLogin" nor posts the log.
TEST_F(Startup, AStoredResolutionIsNoFirstLaunch) {
  WriteServerConfig();
  harness_->GetPrefs().SetInt("Resolution", 3);
  Start();
  ASSERT_TRUE(ReachLogin());
  EXPECT_FALSE(root_->m_UserIsNew);
  EXPECT_FALSE(harness_->GetPrefs().HasKey("FirstLogin"));
  EXPECT_EQ(Posts("logs/first-launch"), 0u);
}

TEST_F(Startup, TheEnvironmentAnswerSwitchesTheTargetOnlyByItsExactName) {
  struct Case {
    int status;
    const char* payload;
    BackendTarget target;
  };
  // The comparison is case-sensitive: the body {"code":0,"payload":"STAGE"} switches the target,
  // while "stage" leaves PROD in place, as do the blank name and the failed request.
  const Case cases[] = {{200, "\"STAGE\"", BackendTarget::STAGE},
                        {200, "\"stage\"", BackendTarget::PROD},
                        {200, "\"\"", BackendTarget::PROD},
                        {500, "null", BackendTarget::PROD}};
  for (const Case& c : cases) {
    // The target is asked for once in a start-up, so each case needs its own. The answer is queued
    // between the restart and Start(), before the request can go out.
    Restart();
    http_->Once(HttpMethod::Get, "/api/public/environment",
                FakeHttpAnswer::Reply(c.status, std::string(R"({"code":0,"payload":)") + c.payload + "}"));
    Start();
    // Reaching step 8 means step 7, the environment, has ended. No server configuration is written
    // because it is first needed at step 12.
    ASSERT_TRUE(StepUntil([&] { return root_->CurrentStep() >= 8; })) << c.payload;
    // The flag is set after the 500 as well: it says that the question is settled, not that the
    // backend named a target, and so a failed answer does not hold up the start-up.
    EXPECT_TRUE(root_->m_EnvironmentSet);
    EXPECT_EQ(Backend().m_BackendPointingTo, c.target) << c.payload;
  }
}

TEST_F(Startup, AFailedProbeAsksToRetryOrClose) {
  probeHost_ = "";
  Start();
  ASSERT_TRUE(StepUntil([&] { return Popups().IsPopupShown(); }));
  const shell_testing::StandInPopups::Shown& shown = Shown();
  const ConfirmationPopup* popup = &shown.popup;
  EXPECT_EQ(popup->titleId, "ERROR/TID_CONNECTION_LOST");
  EXPECT_EQ(popup->textId, "ERROR/TID_CHECK_CONNECTION");
  EXPECT_EQ(popup->acceptId, "POPUPS/TID_TEXT_RETRY");
  EXPECT_EQ(popup->cancelId, "MISC/TID_BUTTON_CLOSE");
  // The hard block has to be lifted while the popup is up, or the user could not press either of
  // its buttons.
  EXPECT_FALSE(Input().IsHardBlocked());
  // A tap beside this popup must not dismiss it, since the sequence can only go on by a retry or
  // end by closing.
  Popups().ClickBackground();
  EXPECT_TRUE(Popups().IsPopupShown());
  // The environment request waits for a probe that succeeds.
  ASSERT_TRUE(harness_.Step(10));
  EXPECT_FALSE(root_->m_EnvironmentSet);
  EXPECT_TRUE(http_->Requests().empty());
  // Retry blocks again and probes again; this time the network is there.
  harness_->Facility<core::ClientSettings>().Override(PersistentManagers::kProbeHostSetting, "localhost");
  // The probe host is overridden before the press, so the retry reads the new value and not the
  // one that failed.
  Popups().PressAccept();
  ASSERT_TRUE(harness_.Step());
  EXPECT_TRUE(Input().IsHardBlocked());
  ASSERT_TRUE(StepUntil([&] { return root_->m_EnvironmentSet; }));
  EXPECT_TRUE(root_->m_HasConnection);
}

TEST_F(Startup, CloseOnTheNoConnectionPopupQuits) {
  probeHost_ = "";
  Start();
  ASSERT_TRUE(StepUntil([&] { return Popups().IsPopupShown(); }));
  Popups().PressCancel();
  // The condition never holds, so this simply runs up to 200 frames for the quit to go through,
  // and false is the expected result.
  EXPECT_FALSE(StepUntil([] { return false; }, 200));
  EXPECT_TRUE(harness_->QuitRequested());
  EXPECT_EQ(harness_->ExitCode(), 0);
}

TEST_F(Startup, AnIdleAuthenticatedUserIsWarnedOnceAndQuits) {
  // Half-second frames keep every time exact.
  harness_.SetFrameTime(0.5f);
  WriteServerConfig();
  Start();
  ASSERT_TRUE(ReachLogin());
  // 901 s is past the limit of 900, so only the missing authentication can be holding the warning
  // back.
  ASSERT_TRUE(harness_.StepFor(901.0f));  // no one is authenticated: nothing
  EXPECT_FALSE(Popups().IsPopupShown());
  SignIn();
  harness_.Tap(engine::Vec2{20.0f, 20.0f});  // pressed, then a frame later released
  // Exactly 900 s after the press shows nothing; the frame after does.
  harness_.SetFrameTime(899.5f);
  ASSERT_TRUE(harness_.Step());
  EXPECT_FALSE(Popups().IsPopupShown());
  harness_.SetFrameTime(0.5f);
  ASSERT_TRUE(harness_.Step());
  ASSERT_TRUE(Popups().IsPopupShown());
  EXPECT_EQ(Shown().popup.titleId, "POPUPS/TID_TEXT_WARNING");
  EXPECT_EQ(Shown().popup.textId, "ERROR/TID_FORCED_LOGOUT");
  EXPECT_EQ(Shown().popup.acceptId, "MISC/TID_OK");
  // The user is still idle in these frames, so a check that did not remember its popup would show
  // another one in each.
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "show CONFIRMATION"), 1u);
  // Unlike the no-connection popup, this one is answered by a tap beside it too, and that answer
  // quits.
  Popups().ClickBackground();
  EXPECT_FALSE(StepUntil([] { return false; }, 200));
  EXPECT_TRUE(harness_->QuitRequested());
  EXPECT_EQ(Posts("users/self/disconnect"), 0u);  // no fight ran
}

// Its calls do nothing, because the idle check needs only a fight to be present in the session's
// slot.
class StandingFight : public net::FightLink {
 public:
  void SetSendingActions(bool) override {}
  void SetAskingServerForRoundActions(bool) override {}
  void OnServerMatchResponseReceived(const Model::RoundActionResponse&) override {}
  void SurrenderTookPlace(std::uint8_t, bool) override {}
  void OnEnemyEmoteReceived(const Raid::AssetId&) override {}
};

TEST_F(Startup, AnIdleUserInAFightIsDisconnected) {
  harness_.SetFrameTime(0.5f);
  WriteServerConfig();
  Start();
  ASSERT_TRUE(ReachLogin());
  StandingFight fight;
  net::SessionSlotsOf(harness_.GetEngine()).fight.Fill(fight);
  net::RestClientHelper::SetDefaultHeader("FBT", "signed-in");
  SignIn();
  // One long frame passes the limit at once. The frame time then goes back to half a second so
  // that the request is given ordinary frames to go out in.
  harness_.SetFrameTime(901.0f);
  ASSERT_TRUE(harness_.Step());
  EXPECT_TRUE(Popups().IsPopupShown());
  harness_.SetFrameTime(0.5f);
  EXPECT_TRUE(StepUntil([&] { return Posts("users/self/disconnect") == 1; }, 20));
  // The fight lives on this function's stack, so the slot is emptied before it goes out of scope.
  net::SessionSlotsOf(harness_.GetEngine()).fight.Clear();
}

TEST_F(Startup, ThePostLogInSequenceSetsUpInOrderThenWaitsForTheNotifications) {
  WriteServerConfig();
  Start();
  ASSERT_TRUE(ReachLogin());
  // The start-up wrote entries of the same kind, so they are dropped to leave only those of the
  // post-log-in sequence.
  harness_.GetJournal().Clear();
  engine::TaskHandle post = engine::StartTask(*root_, root_->SetupPostLogin());
  ASSERT_TRUE(StepUntil([&] { return harness_.GetJournal().Count("startup", "AllManagersInitializedPost") == 1; }));
  std::vector<std::string> starts;
  for (const auto& entry : harness_.GetJournal().Find("startup")) {
    // Keeps entries that end in " start" and cuts that ending off. In "14_GameScenesManager start"
    // it is found at 20, and 20 + 6 is the full length of 26; a match further inside a text fails
    // that sum.
    const std::size_t at = entry.text.rfind(" start");
    if (at != std::string::npos && at + 6 == entry.text.size()) starts.push_back(entry.text.substr(0, at));
  }
  EXPECT_EQ(starts, (std::vector<std::string>{"14_GameScenesManager", "15_TooltipManager", "16_UINotificationManager",
                                              "18_TreasureRoomHelperManager", "19_AchievementsManager",
                                              "20_PersistentUIManager"}));
  // The set-ups are done, yet the task must still be running after twenty more frames, as no
  // notification document has come.
  ASSERT_TRUE(harness_.Step(20));
  EXPECT_TRUE(post.IsRunning());

  // The first notification document of the signed-in player ends it.
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  ASSERT_NE(auth, nullptr);
  auth->Initialize();
  // The token is issued for "uid-1", the same id the document below is stored under. The listener
  // is bound only after this sign-in is done, when there is a user to listen for.
  const net::CloudUserTask signIn = auth->SignInWithCustomToken(cloud_.accounts.IssueCustomToken("uid-1"));
  ASSERT_TRUE(StepUntil([&] { return signIn.IsDone(); }));
  The(root_->m_DatabaseManager.Get()).BindListenerPlayerNotification();
  ASSERT_TRUE(cloud_.documents
                  .Set("prod_notifications/uid-1", nlohmann::json{{"m_DeviceId", harness_->GetDevice().deviceId},
                                                                  {"m_Build", PersistentManagers::BUILD},
                                                                  {"m_Ban", -1},
                                                                  {"m_QueueId", 0},
                                                                  {"m_LastRound", -1},
                                                                  {"m_Notifications", nlohmann::json::array()}})
                  .Ok());
  EXPECT_TRUE(StepUntil([&] { return post.IsDone(); }));
}

}  // namespace
}  // namespace shell
