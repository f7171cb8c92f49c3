#include "net/cloud/database_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "net/cloud/cloud_services.h"
#include "net/session/backend_manager.h"
#include "net/testing/rest_fixture.h"
#include "net/testing/session_stand_ins.h"
#include "net/tracking/tracking_service.h"
#include "platform/cloud/fake_cloud_database.h"

namespace {

using nlohmann::json;

constexpr const char* kUser = "uid-1";
// Joins the PROD prefix, the notification collection and `kUser`. It has to change together with
// the target set in the constructor and with `kUser`, or the writes miss the document that the
// manager listens to.
constexpr const char* kPlayerPath = "prod_notifications/uid-1";

class DatabaseManagerTest : public net_testing::SessionTest {
 protected:
  // The three components share one object, because the manager falls back to the tracking service
  // on its own object when none is set in the scene.
  DatabaseManagerTest()
      : object_(harness_->CreateObject("Managers")),
        backend_(object_.Add<net::BackendManager>()),
        tracking_(object_.Add<net::TrackingService>()),
        database_(object_.Add<net::DatabaseManager>()) {
    backend_.m_BackendPointingTo = BackendTarget::PROD;
    net::SessionSlots& slots = net::SessionSlotsOf(harness_.GetEngine());
    slots.auth.Fill(auth_);
    slots.match.Fill(match_);
    slots.notifications.Fill(notifications_);
    slots.serverConfig.Fill(serverConfig_);
  }
  ~DatabaseManagerTest() override {
    net::SessionSlots& slots = net::SessionSlotsOf(harness_.GetEngine());
    slots.auth.Clear();
    slots.match.Clear();
    slots.notifications.Clear();
    slots.serverConfig.Clear();
    slots.fight.Clear();
  }

  // The sign-in has to be finished before the player listener is bound, since the document path is
  // built from the cloud user id. A failed assertion in here ends only this helper, not the test
  // that called it.
  void SignInAndBind(const std::string& user = kUser) {
    net::CloudServices::CreateServices();
    net::ICloudAuthService* auth = net::CloudServices::Auth();
    ASSERT_NE(auth, nullptr);
    auth->Initialize();
    const net::CloudUserTask task = auth->SignInWithCustomToken(cloud_.accounts.IssueCustomToken(user));
    ASSERT_TRUE(harness_.StepUntil([&] { return task.IsDone(); }, 20));
    database_.Init();
    database_.BindListenerPlayerNotification();
    // Gives the first read and the first snapshots the frames they need to arrive.
    harness_.Step(3);
  }

  // A document of this device and build, nobody queued, no match.
  static json Document(json changes = json::object()) {
    // A `m_Ban` of -1 means no ban, whereas 0 already counts as one. The device id and build are
    // those of the running session, so this document causes no forced log-out.
    json document = {{"m_DeviceId", "test-device-0001"},
                     {"m_Build", "GOOGLE_1.4.2"},
                     {"m_Ban", -1},
                     {"m_QueueId", 0},
                     {"m_LastRound", -1},
                     {"m_Notifications", json::array()}};
    // Replaces or adds whole top-level members: `{"m_QueueId", 5}` overwrites the 0 above, while
    // `m_MatchId` is added because the base document has none.
    document.update(changes);
    return document;
  }
  // Takes a full document, not a patch, and steps so that the listener has handled it when the
  // call returns.
  void Write(const json& document) {
    ASSERT_TRUE(cloud_.documents.Set(kPlayerPath, document).Ok());
    harness_.Step(2);
  }
  void FightRuns() { net::SessionSlotsOf(harness_.GetEngine()).fight.Fill(fight_); }
  // Counts from the last time the journal was cleared, so a test that loops over cases has to
  // clear it or compare differences.
  std::size_t Tracked(const std::string& name) {
    return harness_.GetJournal().Count("tracking", "IncrementEvent " + name);
  }
  // Lists the attached listeners in journal order, the newest last. The exact comparison keeps out
  // entries whose text merely contains the word.
  std::vector<std::string> ListenPaths() {
    std::vector<std::string> paths;
    for (const auto& entry : harness_.GetJournal().Find("cloud.db", "Listen")) {
      if (entry.text == "Listen") paths.emplace_back(entry.Field("path"));
    }
    return paths;
  }

  // Declared before the component references because members are initialised in declaration order
  // and the components are added through it.
  engine::Object& object_;
  net::BackendManager& backend_;
  net::TrackingService& tracking_;
  net::DatabaseManager& database_;
  net_testing::RecordingAuth auth_;
  net_testing::RecordingMatch match_;
  net_testing::RecordingFight fight_;
  net_testing::RecordingNotifications notifications_;
  net_testing::RecordingServerConfig serverConfig_;
};

TEST_F(DatabaseManagerTest, CollectionsCarryTheTargetsPrefix) {
  SignInAndBind();
  struct Case {
    BackendTarget target;
    const char* prefix;
  };
  const Case cases[] = {{BackendTarget::PROD, "prod_"},
                        {BackendTarget::DEV, "dev_"},
                        {BackendTarget::STAGE, "stage_"},
                        {BackendTarget::DEMO, "demo_"}};
  // The target changes while the manager is already set up, so this also shows that the prefix is
  // worked out anew at each bind. The server configuration is checked through its read, because
  // its listener is attached once and would keep the first prefix.
  for (const Case& c : cases) {
    backend_.m_BackendPointingTo = c.target;
    database_.BindListenerServer();
    database_.BindListenerPlayerNotification();
    const auto gets = harness_.GetJournal().Find("cloud.db", "Get");
    ASSERT_FALSE(gets.empty());
    EXPECT_EQ(gets.back().Field("path"), std::string(c.prefix) + "server_data/--server_config--");
    EXPECT_EQ(ListenPaths().back(), std::string(c.prefix) + "notifications/" + kUser);
  }
}

TEST_F(DatabaseManagerTest, InitSwitchesPersistenceOffAndAttachesOneServerListener) {
  // Written before the sign-in so that the first read of the configuration finds a document.
  ASSERT_TRUE(cloud_.documents.Set("prod_server_data/--server_config--", json{{"m_Version", "1"}}).Ok());
  SignInAndBind();
  EXPECT_TRUE(database_.m_IsLoaded);
  EXPECT_TRUE(database_.m_DatabaseClientInitialized());
  database_.BindListenerServer();
  harness_.Step(3);
  const auto paths = ListenPaths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "prod_server_data/--server_config--"), 1);
  EXPECT_GE(serverConfig_.snapshots, 1);

  // Binding the player again must replace the old listener. The total therefore stays at two, one
  // for the server configuration and one for the player, instead of growing to three.
  database_.BindListenerPlayerNotification();
  harness_.Step(2);
  auto& fakeDatabase = dynamic_cast<platform::FakeCloudApp&>(services_.cloud.DefaultApp()).FakeDatabase();
  EXPECT_FALSE(fakeDatabase.PersistenceEnabled());
  EXPECT_EQ(fakeDatabase.ActiveListenerCount(), 2u);
}

TEST_F(DatabaseManagerTest, FirstDocumentOnlyInitialisesTheList) {
  SignInAndBind();
  // Queue, match and disconnection time are all set, yet nothing may react: with no stored
  // document there is no transition to act on.
  Write(Document({{"m_QueueId", 5}, {"m_MatchId", "m1"}, {"m_MatchDate", "2026-01-01"}, {"m_DisconnectionTime", 9}}));
  EXPECT_EQ(notifications_.calls, (std::vector<std::string>{"Initialize 0"}));
  EXPECT_TRUE(match_.calls.empty());
  ASSERT_TRUE(database_.m_PlayerNotificationReceived());

  // The same document again changes nothing.
  Write(Document({{"m_QueueId", 5}, {"m_MatchId", "m1"}, {"m_MatchDate", "2026-01-01"}, {"m_DisconnectionTime", 9}}));
  EXPECT_EQ(notifications_.calls.size(), 1u);
  EXPECT_TRUE(match_.calls.empty());
}

TEST_F(DatabaseManagerTest, AUserIdThatIsNoPathSegmentReachesNoDocument) {
  ASSERT_TRUE(cloud_.documents.Set("prod_notifications/x", Document()).Ok());
  // The id contains slashes, so it would spread over several path segments. It is refused before a
  // listener is attached, which is why the registration stays empty.
  SignInAndBind("../notifications/x");
  EXPECT_FALSE(database_.m_PlayerNotificationListener);
  EXPECT_FALSE(database_.m_PlayerNotificationReceived());
  const auto errors = net_testing::ErrorLines(harness_);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "[DatabaseManager] The cloud user id is no valid document id");
}

TEST_F(DatabaseManagerTest, MissingDocumentIsAnErrorLine) {
  // No document was written for this user, so the listener's first snapshot reports a missing one.
  SignInAndBind();
  const auto errors = net_testing::ErrorLines(harness_);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "Error: snapshot does not exists");
  EXPECT_TRUE(notifications_.calls.empty());
}

TEST_F(DatabaseManagerTest, DocumentThatDoesNotConvertChangesNothing) {
  SignInAndBind();
  Write(Document());
  // One member of the wrong type rejects the whole document. The stored one keeps its queue id of
  // 0, and the single recorded call is still the one from the first document.
  Write(Document({{"m_QueueId", "not a number"}}));
  EXPECT_EQ(notifications_.calls.size(), 1u);
  ASSERT_NE(database_.m_Notification(), nullptr);
  EXPECT_EQ(database_.m_Notification()->m_QueueId, 0);
}

TEST_F(DatabaseManagerTest, ADocumentNestedTooDeepIsRefusedUnread) {
  SignInAndBind();
  Write(Document());
  // 300 lies just above the limit of 256 levels. The larger depths would exhaust the stack if the
  // document were walked recursively before its depth is checked.
  for (const std::size_t depth : {300u, 10000u, 100000u}) {
    SCOPED_TRACE(depth);
    // Built by moves only: a copy of it would recurse once per level.
    json document = json::object();
    document["m_DeviceId"] = "test-device-0001";
    document["m_QueueId"] = 5;
    document["m_Extra"] = json::parse(std::string(depth, '[') + std::string(depth, ']'));
    EXPECT_FALSE(cloud_.documents.Set(kPlayerPath, document).Ok()) << "the cloud refuses it";
    // The store does not accept such a document, so the snapshot is built by hand and given
    // straight to the handler. Its queue id of 5 would replace the stored 0 if it were read.
    database_.OnPlayerNotificationValueChange(platform::DocumentSnapshot(
        platform::DocumentRef::FromPath(kPlayerPath), std::make_shared<const json>(std::move(document))));
  }
  EXPECT_EQ(harness_.GetJournal().Count("game", "nested deeper than 256 levels"), 3u) << "one error line each";
  EXPECT_EQ(notifications_.calls.size(), 1u);
  EXPECT_EQ(database_.m_Notification()->m_QueueId, 0);
}

TEST_F(DatabaseManagerTest, ADocumentWithTextThatIsNotUtf8IsReadWithTheBadBytesReplaced) {
  SignInAndBind();
  Write(Document());
  // The byte 0xFF occurs nowhere in valid UTF-8. It comes back as U+FFFD, whose encoding is EF BF
  // BD, while the "m" before it and the other members survive.
  json document = Document({{"m_QueueId", 5}, {"m_MatchId", std::string("m\xff")}});
  database_.OnPlayerNotificationValueChange(platform::DocumentSnapshot(
      platform::DocumentRef::FromPath(kPlayerPath), std::make_shared<const json>(std::move(document))));
  ASSERT_NE(database_.m_Notification(), nullptr);
  EXPECT_EQ(database_.m_Notification()->m_QueueId, 5);
  EXPECT_EQ(database_.m_Notification()->m_MatchId.value_or(""), "m\xEF\xBF\xBD");
}

TEST_F(DatabaseManagerTest, AnotherSessionOrABanLogsOutAndKeepsNothing) {
  struct Case {
    json changes;
    std::vector<std::string> texts;
  };
  // Each expected text stands for one popup and one log-out call, so a document with both a
  // foreign device and a ban leads to two of each. A build that differs from the running one
  // counts as another session.
  const Case cases[] = {
      {{{"m_DeviceId", "other-device"}}, {"INFO/TID_ACC_ACCESS_DETECTED"}},
      {{{"m_Build", "GOOGLE_1.3.0"}}, {"INFO/TID_ACC_ACCESS_DETECTED"}},
      {{{"m_Ban", 0}}, {"ERROR/TID_USER_BANNED"}},
      {{{"m_DeviceId", "other-device"}, {"m_Ban", 1767999999}},
       {"INFO/TID_ACC_ACCESS_DETECTED", "ERROR/TID_USER_BANNED"}},
  };
  SignInAndBind();
  for (const Case& c : cases) {
    // The next log-in: the backend has written this device's document.
    Write(Document());
    // The log-out of the previous case stopped the listener, so the document written above is seen
    // only after this bind, as the first one of a new log-in.
    database_.BindListenerPlayerNotification();
    harness_.Step(2);
    ASSERT_TRUE(database_.m_PlayerNotificationReceived());
    // Drops what the log-in itself recorded, so that the counts below belong to the changed
    // document alone.
    slots_.popups.calls.clear();
    auth_.calls.clear();
    notifications_.calls.clear();

    Write(Document(c.changes));
    std::vector<std::string> shown;
    for (const std::string& call : slots_.popups.calls) shown.push_back(call);
    ASSERT_EQ(shown.size(), c.texts.size()) << c.changes.dump();
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(shown[i], "ShowPopupConfirmation POPUPS/TID_TEXT_WARNING " + c.texts[i] + " POPUPS/TID_TEXT_ACCEPT ");
    }
    EXPECT_EQ(auth_.calls.size(), c.texts.size());
    EXPECT_FALSE(database_.m_PlayerNotificationReceived());
    EXPECT_TRUE(notifications_.calls.empty());
  }
}

TEST_F(DatabaseManagerTest, AfterAForcedLogoutTheNextLoginStartsFromItsFirstDocument) {
  SignInAndBind();
  Write(Document());
  Write(Document({{"m_DeviceId", "other-device"}}));
  ASSERT_FALSE(database_.m_PlayerNotificationReceived());
  notifications_.calls.clear();

  // The next log-in: the backend has written this device's document.
  Write(Document({{"m_QueueId", 3}, {"m_MatchId", "m2"}, {"m_MatchDate", "d"}}));
  // The queue and match in this document differ from those stored before the log-out. Only the
  // list is initialised, which shows that the old document is no longer compared against.
  database_.BindListenerPlayerNotification();
  harness_.Step(2);
  EXPECT_EQ(notifications_.calls, (std::vector<std::string>{"Initialize 0"}));
  EXPECT_TRUE(match_.calls.empty());
}

TEST_F(DatabaseManagerTest, NewMatchIsFetchedAndAPvpFindTracked) {
  SignInAndBind();
  Write(Document({{"m_QueueId", 4}}));
  // Has to be set before the match document arrives: the handler picks the tracking event by it
  // and then puts it back to UNDEFINED.
  match_.simulationType = Raid::SimulationType::PVP;
  Write(Document({{"m_QueueId", 4}, {"m_MatchId", "m1"}, {"m_MatchDate", "2026-01-01T00:00:00Z"}}));
  // The last number is `kMatchTries`, the limit on the attempts to fetch the match.
  EXPECT_EQ(match_.calls, (std::vector<std::string>{"GetMatch 2026-01-01T00:00:00Z m1 20"}));
  EXPECT_EQ(Tracked("06_PvPFound"), 1u);
  EXPECT_EQ(Tracked("01_PvPQueue"), 1u);
  EXPECT_EQ(match_.simulationType, Raid::SimulationType::UNDEFINED);
  EXPECT_EQ(notifications_.calls.back(), "AddNotification 0");
}

TEST_F(DatabaseManagerTest, NotifiedMatchStartsOnceTheMatchManagerHoldsIt) {
  SignInAndBind();
  const json match = {{"m_MatchId", "m1"}, {"m_MatchDate", "d"}};
  Write(Document(match));
  // The same match now has a disconnection time, which marks it as started. The match manager does
  // not hold m1 yet, so the start must wait through the five frames below.
  json started = match;
  started["m_DisconnectionTime"] = 1767225700000;
  Write(Document(started));
  EXPECT_EQ(database_.m_DisconnectionTime(), 1767225700000);
  harness_.Step(5);
  EXPECT_EQ(harness_.GetJournal().Count("tracking", "SendTrackingEvent MATCH_START"), 0u);

  match_.matchId = "m1";
  harness_.Step(2);
  EXPECT_EQ(harness_.GetJournal().Count("tracking", "SendTrackingEvent MATCH_START"), 1u);
  EXPECT_NE(std::find(slots_.popups.calls.begin(), slots_.popups.calls.end(), "ClosePopupConfirmation"),
            slots_.popups.calls.end());
}

TEST_F(DatabaseManagerTest, AStartedMatchNoLongerAwaitedNeverStartsButALaterOneDoes) {
  // Each way the wait for m1 ends while the document may still mark it started.
  struct Case {
    const char* name;
    bool gaveUp;
    const char* documentMatch;  // what the document names afterwards
  };
  const Case cases[] = {{"the fetch was given up", true, "m1"},
                        {"the match was withdrawn", false, ""},
                        {"another match replaced it", false, "m9"}};
  // Raised before each start notice, so no notice repeats an earlier time: the first case uses
  // ...701 for m1 and ...702 for m2.
  std::int64_t time = 1767225700000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!database_.m_PlayerNotificationReceived()) SignInAndBind();
    match_.matchId.clear();
    match_.gaveUpOn.clear();
    // Names no match, which gives every case the same starting point whatever the one before it
    // stored.
    Write(Document({{"m_QueueId", 1}}));
    Write(Document({{"m_MatchId", "m1"}, {"m_MatchDate", "d"}}));
    Write(Document({{"m_MatchId", "m1"}, {"m_MatchDate", "d"}, {"m_DisconnectionTime", ++time}}));
    if (c.gaveUp) match_.gaveUpOn = "m1";
    // The other match is not started: only m1's wait could start anything.
    Write(
        Document({{"m_MatchId", c.documentMatch}, {"m_MatchDate", "d"}, {"m_DisconnectionTime", c.gaveUp ? time : 0}}));
    harness_.Step(3);
    // The journal runs on across the cases, so the starts are compared with this count. Giving the
    // manager m1 only now would satisfy a wait that had wrongly been left running.
    const std::size_t starts = harness_.GetJournal().Count("tracking", "SendTrackingEvent MATCH_START");
    match_.matchId = "m1";
    harness_.Step(3);
    EXPECT_EQ(harness_.GetJournal().Count("tracking", "SendTrackingEvent MATCH_START"), starts);

    // A new match afterwards still starts once the manager holds it.
    Write(Document({{"m_MatchId", "m2"}, {"m_MatchDate", "d"}}));
    Write(Document({{"m_MatchId", "m2"}, {"m_MatchDate", "d"}, {"m_DisconnectionTime", ++time}}));
    match_.matchId = "m2";
    harness_.Step(2);
    // Exactly one more start: m2 begins, and no leftover wait for m1 adds a second.
    EXPECT_EQ(harness_.GetJournal().Count("tracking", "SendTrackingEvent MATCH_START"), starts + 1);
  }
}

TEST_F(DatabaseManagerTest, QueueLeftWithoutAMatchIsCancelled) {
  struct Case {
    bool cancelling;
    const char* event;
  };
  // The queue is left in the same way both times. Only the match manager's cancelling flag decides
  // whether it is tracked as the player's cancel or as the time running out.
  for (const Case& c : {Case{true, "02_PvPCancel"}, Case{false, "03_PvPMaxTime"}}) {
    SCOPED_TRACE(c.event);
    harness_.GetJournal().Clear();
    if (!database_.m_PlayerNotificationReceived()) SignInAndBind();
    Write(Document({{"m_QueueId", 7}}));
    // Forgets the calls of the earlier documents, so that the comparison below sees just the step
    // from queue 7 to 0.
    match_.calls.clear();
    match_.simulationType = Raid::SimulationType::PVP;
    match_.cancelling = c.cancelling;
    Write(Document({{"m_QueueId", 0}}));
    EXPECT_EQ(match_.calls, (std::vector<std::string>{"QueueCancelled"}));
    EXPECT_EQ(Tracked(c.event), 1u);
  }
}

TEST_F(DatabaseManagerTest, OnlyAGreaterRoundDuringAFightFetchesIt) {
  SignInAndBind();
  const json match = {{"m_MatchId", "m1"}, {"m_MatchDate", "d"}, {"m_DisconnectionTime", 5}};
  json document = Document(match);
  document["m_LastRound"] = 2;
  Write(document);
  FightRuns();
  // The stored round is 2, so an equal and a smaller one are tried first, and neither may send a
  // request. The 3 written afterwards is greater and sends exactly one.
  for (int round : {2, 1}) {
    document["m_LastRound"] = round;
    document["m_QueueId"] = round;  // keeps each document different
    Write(document);
  }
  EXPECT_TRUE(RequestsTo("matches/current/actions").empty());
  document["m_LastRound"] = 3;
  Write(document);
  ASSERT_EQ(RequestsTo("matches/current/actions").size(), 1u);
  EXPECT_EQ(RequestsTo("matches/current/actions")[0].method, platform::HttpMethod::Get);
  EXPECT_TRUE(fight_.askingForRound);
}

TEST_F(DatabaseManagerTest, OnlyANewEmoteTimeForwardsTheEmote) {
  SignInAndBind();
  json document = Document({{"m_EmoteId", {{"m_DefId", "emote_0001"}}}, {"m_LastReceivedEmoteTime", 100}});
  Write(document);
  FightRuns();
  // Against the stored 100, the first time is unchanged, the second is changed but 0, and only 250
  // forwards the emote. The queue id follows the time so that the repeated 100 still arrives in a
  // document that differs from the stored one.
  for (std::int64_t time : {100, 0, 250}) {
    document["m_LastReceivedEmoteTime"] = time;
    document["m_QueueId"] = time;
    Write(document);
  }
  EXPECT_EQ(fight_.calls, (std::vector<std::string>{"OnEnemyEmoteReceived emote_0001"}));
}

}  // namespace
