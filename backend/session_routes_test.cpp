/*
 * Drives the session routes through real HTTP requests to a loopback backend whose documents live
 * in a fake cloud. A test sets state through the routes' hooks, sends a request, then checks the
 * JSON envelope's code, payload and error, and often the stored state or the cloud document behind
 * it. Requests carry no token, so the user last passed to SignIn is the one who calls. Steps
 * inside a test build on each other: later expectations rely on what earlier requests stored.
 */
#include "backend/session_routes.h"

#include <httplib.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session_defaults.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr const char* kSessionUser = "uid-1";

class SessionRoutesTest : public ::testing::Test {
 protected:
  // Runs after all members are built, so the handler already exists when the user is named.
  SessionRoutesTest() { routes_.SignIn(kSessionUser); }

  // Static because it runs in the initializer of `backend_`, before the fixture is complete. The
  // options keep only a pointer, so the cloud has to outlive the backend.
  static LoopbackBackendOptions Options(platform::FakeCloud& cloud) {
    LoopbackBackendOptions options;
    options.cloud = &cloud;
    return options;
  }

  // The envelope of the answer; null when none came.
  json Send(const std::string& method, const std::string& route, const std::string& body = "") {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    // The timeouts, in seconds, turn a backend that does not answer into a null result instead of
    // a hanging test.
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const std::string path = "/api/" + route;
    // Any method other than GET and PUT goes out as POST, and a GET drops the body.
    httplib::Result result = method == "GET"   ? client.Get(path)
                             : method == "PUT" ? client.Put(path, body, "application/json")
                                               : client.Post(path, body, "application/json");
    // With exceptions off, a body that is not JSON yields a discarded value rather than a throw,
    // so the caller's expectation fails instead.
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }

  // Reads the cloud directly, past the routes, so it shows what a client watching the document
  // would get.
  json Notification() const { return cloud_.documents.Get(NotificationPath(BackendTarget::PROD, kSessionUser)).Data(); }

  // The order of these three members matters: the backend takes the cloud's address and the routes
  // take the backend by reference. Destruction runs the other way round, so the routes let go of
  // the backend while it still exists.
  platform::FakeCloud cloud_;
  LoopbackBackend backend_{Options(cloud_)};
  SessionRoutes routes_{backend_};
};

TEST_F(SessionRoutesTest, ThePlayerFetchServesTheStoredDocumentWithItsMarks) {
  struct Case {
    const char* name;
    std::function<void(SessionRoutes&)> setUp;
    BackendResponseCode code;
    json payload;
    json error;
  };
  const json player = {{"m_Id", "p1"}, {"m_Level", 4}};
  // The cases share one `routes_` and run in order, so each inherits the state left before it.
  // "missing data" still serves the player stored by "stored", and "ban lifted" still expects the
  // mark as true. Reordering or removing a case changes what the later ones should expect.
  const Case cases[] = {
      {"nothing stored", [](SessionRoutes&) {}, BackendResponseCode::USER_NOT_FOUND, nullptr, nullptr},
      {"stored",
       [&](SessionRoutes& r) { r.SetPlayer(kSessionUser, player); },
       BackendResponseCode::SUCCESS,
       {{"m_Playerdata", player}, {"m_MissingData", false}},
       nullptr},
      {"missing data",
       [](SessionRoutes& r) { r.SetMissingData(kSessionUser, true); },
       BackendResponseCode::SUCCESS,
       {{"m_Playerdata", player}, {"m_MissingData", true}},
       nullptr},
      {"banned for good",
       [](SessionRoutes& r) { r.SetBan(kSessionUser, 0); },
       BackendResponseCode::USER_BANNED,
       nullptr,
       {{"m_Ban", 0}}},
      {"suspended",
       [](SessionRoutes& r) { r.SetBan(kSessionUser, 1767225600); },
       BackendResponseCode::USER_BANNED,
       nullptr,
       {{"m_Ban", 1767225600}}},
      {"ban lifted",
       [](SessionRoutes& r) { r.SetBan(kSessionUser, std::nullopt); },
       BackendResponseCode::SUCCESS,
       {{"m_Playerdata", player}, {"m_MissingData", true}},
       nullptr},
  };
  // A success expects a null error and a refusal a null payload, so the envelope has to carry both
  // keys either way.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp(routes_);
    const json answer = Send("GET", "GetPlayerData");
    EXPECT_EQ(answer["code"], Code(c.code));
    EXPECT_EQ(answer["payload"], c.payload);
    EXPECT_EQ(answer["error"], c.error);
  }
  // Compared while the ban is lifted, so both sides hold the player document and not two null
  // payloads.
  EXPECT_EQ(Send("GET", "NewDay")["payload"], Send("GET", "GetPlayerData")["payload"]) << "a new day serves the same";
  // Another cloud user has no document of this one.
  routes_.SignIn("uid-2");
  EXPECT_EQ(Send("GET", "GetPlayerData")["code"], Code(BackendResponseCode::USER_NOT_FOUND));
}

TEST_F(SessionRoutesTest, TheDefaultClaimsAndEndsSucceedGrantingNothing) {
  InstallSessionRoutes(backend_);
  const SessionDefaults defaults;
  // The elements are spelled as std::string because the loop's braced list needs one common type.
  for (const std::string& route :
       {"battlepass/" + defaults.battlePassId + "/end", std::string("battlepass/current/quests/claim?questIds="),
        std::string("tournaments/rewards?locale=EN")}) {
    SCOPED_TRACE(route);
    const json answer = Send("POST", route, "null");
    EXPECT_EQ(answer["code"], Code(BackendResponseCode::SUCCESS));
    EXPECT_TRUE(answer["payload"].is_object());
  }
  // Only this route is checked for an empty reward list; the loop above asks no more than an
  // object as payload.
  EXPECT_EQ(Send("POST", "battlepass/" + defaults.battlePassId + "/end", "null")["payload"]["rewards"], json::array());
}

TEST_F(SessionRoutesTest, PlayerWritesChangeWhatTheNextReadsServe) {
  routes_.SetPlayer(kSessionUser, {{"m_Id", "p1"}, {"m_AccountFlags", 1}, {"m_Heroes", {{{"m_Id", "h1"}}}}});
  EXPECT_EQ(Send("PUT", "players/self/accountflag", R"({"flag":4,"batteryLevel":0.5})")["code"], 0);
  EXPECT_EQ(Send("PUT", "players/self/accountflag", R"({"flag":4,"batteryLevel":-1})")["code"], 0);
  // Flags combine as bits: 1 with 4 gives 5, and sending 4 again leaves 5, where adding would have
  // made 9.
  EXPECT_EQ(routes_.Player(kSessionUser).value()["m_AccountFlags"], 5);
  EXPECT_EQ(Send("PUT", "players/self/accountflag", R"({"batteryLevel":1})")["code"],
            Code(BackendResponseCode::BAD_REQUEST));
  EXPECT_EQ(Send("GET", "players/self/heroes")["payload"], json::array({{{"m_Id", "h1"}}}));
  const json emote = {{"m_DefId", "emote_0002"}, {"m_CollectibleId", nullptr}};
  EXPECT_EQ(Send("PUT", "players/self/emotes", json({{"emotesIds", {emote}}}).dump())["code"], 0);
  // The stored player had no "m_Emotes", so the write has to create the nested object as well.
  EXPECT_EQ(routes_.Player(kSessionUser).value()["m_Emotes"]["m_Setup"], json::array({emote}));
  EXPECT_EQ(Send("PUT", "players/self/emotes", "{}")["code"], Code(BackendResponseCode::BAD_REQUEST));

  EXPECT_EQ(Send("GET", "users/self")["payload"], json::object());
  EXPECT_EQ(Send("PUT", "users/self", R"({"email":"a@b.invalid"})")["payload"], json({{"email", "a@b.invalid"}}));
  EXPECT_EQ(Send("PUT", "users/self/legal", R"({"eulaAccepted":true,"privacyPolicyAccepted":false})")["code"], 0);
  // The legal answers merge into the user's record: the email written before is still there.
  EXPECT_EQ(Send("GET", "users/self")["payload"],
            json({{"email", "a@b.invalid"}, {"eulaAccepted", true}, {"privacyPolicyAccepted", false}}));

  EXPECT_EQ(Send("GET", "tournaments/current/players/self")["code"],
            Code(BackendResponseCode::TOURNAMENT_PLAYER_NOT_FOUND));
  EXPECT_EQ(Send("POST", "tournaments/current/players", "null")["code"], 0);
  EXPECT_TRUE(routes_.Enrolled(kSessionUser));
  // The id comes from the stored player document ("p1"), not from the cloud user's id.
  EXPECT_EQ(Send("GET", "tournaments/current/players/self")["payload"], json({{"m_PlayerId", "p1"}}));
  // Set only now, which shows that enrolling above did not need a tournament document.
  routes_.SetTournament({{"id", "t1"}});
  EXPECT_EQ(Send("GET", "tournaments/current")["payload"], json({{"id", "t1"}}));
}

TEST_F(SessionRoutesTest, SelectionsSaveAndAHeroMintAnswersItsIdsUnlessAScriptSaysOtherwise) {
  routes_.SetPlayer(kSessionUser, {{"m_Id", "p1"}});
  for (const char* route : {"players/self/selection", "tournaments/current/players/self"}) {
    SCOPED_TRACE(route);
    EXPECT_EQ(Send("PUT", route, R"({"m_HeroTeam":["hero_0001"]})")["code"], 0);
  }
  // A one-time script answers the next matching request only; the same PUT further down succeeds
  // again.
  backend_.Once("PUT", "players/self/selection", ScriptedReply::SelectionError(R"({"notOwnedCollectibles":{}})"));
  const json refused = Send("PUT", "players/self/selection", "{}");
  EXPECT_EQ(refused["code"], Code(BackendResponseCode::SELECTION_ERROR));
  EXPECT_EQ(refused["error"], json({{"notOwnedCollectibles", json::object()}}));
  EXPECT_EQ(Send("PUT", "players/self/selection", "{}")["code"], 0);

  const json minted = Send("POST", "inventory/heroes/copy-7/mint", R"({"m_Id":"copy-7"})");
  // The mint id is "mint-" followed by the hero's id, so "copy-7" gives "mint-copy-7".
  EXPECT_EQ(minted["payload"], json({{"mintId", "mint-copy-7"}, {"inGameId", "copy-7"}}));
  // A route that only starts like a mint is none.
  EXPECT_NE(Send("POST", "inventory/heroes//mint", "{}")["code"], 0);
}

TEST_F(SessionRoutesTest, ARoundIsServedAndRaisedOnceBothSidesAreIn) {
  // Gives the counter a known start, so that the check after the first post can tell "not raised"
  // from "absent".
  ASSERT_TRUE(routes_.SetNotificationField(kSessionUser, "m_LastRound", -1));
  // No match is served and no opponent side is scripted for round 1, so the post is stored but
  // stays unresolved.
  EXPECT_EQ(Send("POST", "matches/current/actions", R"({"m_Round":1,"m_Score1":2,"m_Score2":0})")["code"], 0);
  EXPECT_EQ(Notification()["m_LastRound"], -1);
  EXPECT_EQ(Send("GET", "matches/current/actions")["code"], Code(BackendResponseCode::INVALID_MATCH_ACTIONS));

  routes_.ScriptOpponentRound(2, {{"m_RandomSeeds", {7, 8}}});
  EXPECT_EQ(Send("POST", "matches/current/actions", R"({"m_Round":2,"m_Score1":3,"m_Score2":1})")["code"], 0);
  // The counter takes the number of the resolved round, going from -1 straight to 2 although round
  // 1 never got an answer.
  EXPECT_EQ(Notification()["m_LastRound"], 2);
  // The script named no round; "m_Round" was filled in from the hook's argument.
  EXPECT_EQ(Send("GET", "matches/current/actions")["payload"], json({{"m_Round", 2}, {"m_RandomSeeds", {7, 8}}}));
  const auto posted = routes_.PostedRounds(kSessionUser);
  // Posted rounds are kept whether resolved or not, so round 1 counts here too.
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted.at(2)["m_Score1"], 3);
  // The opponent's side arriving last resolves the round as well.
  EXPECT_EQ(Send("POST", "matches/current/actions", R"({"m_Round":3,"m_Score1":4,"m_Score2":1})")["code"], 0);
  EXPECT_EQ(Notification()["m_LastRound"], 2);
  routes_.ScriptOpponentRound(3, {{"m_RandomSeeds", {9}}});
  // No request lies between the script and this read: the hook itself resolves the waiting round.
  EXPECT_EQ(Notification()["m_LastRound"], 3);
  // The newest resolved round replaces the one served before.
  EXPECT_EQ(Send("GET", "matches/current/actions")["payload"], json({{"m_Round", 3}, {"m_RandomSeeds", {9}}}));
  EXPECT_EQ(Send("POST", "matches/current/actions", R"({"m_Score1":3})")["code"],
            Code(BackendResponseCode::BAD_REQUEST));
}

TEST_F(SessionRoutesTest, NotificationMarksDeletesAndEventsReachTheStore) {
  routes_.SetPlayer(kSessionUser, {{"m_Id", "p1"}});
  const json first = {{"m_Timestamp", 10}, {"m_Type", 1}, {"m_Id", "a"}};
  const json second = {{"m_Timestamp", 20}, {"m_Type", 1}, {"m_Id", "b"}};
  ASSERT_TRUE(routes_.SetNotificationField(kSessionUser, "m_Notifications", {first, second}));

  EXPECT_EQ(Send("GET", "players/self/notification/seen/1700000000123")["code"], 0);
  EXPECT_EQ(routes_.LastSeen(kSessionUser), 1700000000123);
  // The mark is also written into the player document, which is why this test stores a player
  // first.
  EXPECT_EQ(routes_.Player(kSessionUser).value()["m_LastNotificationSeen"], 1700000000123);
  // One value has a trailing letter, the other has 22 digits and does not fit a 64-bit integer.
  // Both must be refused as a whole, without storing a parsed prefix.
  for (const char* bad : {"12x", "1234567890123456789012"}) {
    EXPECT_EQ(Send("GET", std::string("players/self/notification/seen/") + bad)["code"],
              Code(BackendResponseCode::BAD_REQUEST))
        << bad;
  }
  EXPECT_EQ(routes_.LastSeen(kSessionUser), 1700000000123);

  // The whole notification is the request body, and only the matching entry leaves the list.
  EXPECT_EQ(Send("POST", "players/self/notification/delete", first.dump())["code"], 0);
  EXPECT_EQ(Notification()["m_Notifications"], json::array({second}));
  EXPECT_EQ(Send("POST", "players/self/notification/delete/all")["code"], 0);
  EXPECT_EQ(Notification()["m_Notifications"], json::array());

  EXPECT_EQ(Send("POST", "players/self/log-event", R"({"type":"TUTORIAL","content":"1_x"})")["code"], 0);
  ASSERT_EQ(routes_.LoggedEvents().size(), 1u);
  EXPECT_EQ(routes_.LoggedEvents()[0]["type"], "TUTORIAL");

  // Writes the full configuration first, so the single-field write after it has something to merge
  // into.
  ASSERT_TRUE(WriteServerConfig(backend_));
  ASSERT_TRUE(routes_.SetServerConfigField("m_SeasonNumber", 7));
  const json config = cloud_.documents.Get(ServerConfigPath(BackendTarget::PROD)).Data();
  EXPECT_EQ(config["m_SeasonNumber"], 7);
  // A neighbouring field keeps its value, which proves the write merged and did not replace the
  // document.
  EXPECT_EQ(config["m_SeasonId"], "season_01");
}

TEST_F(SessionRoutesTest, AScriptedReplyStillWinsOverTheStoredState) {
  routes_.SetPlayer(kSessionUser, {{"m_Id", "p1"}});
  backend_.Once("GET", "GetPlayerData", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  EXPECT_EQ(Send("GET", "GetPlayerData")["code"], Code(BackendResponseCode::INTERNAL_ERROR));
  // The script is used up by the first fetch, and the stored player is served again.
  EXPECT_EQ(Send("GET", "GetPlayerData")["code"], 0);
}

}  // namespace
}  // namespace local_backend
