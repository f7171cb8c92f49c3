/*
 * Exercises the matchmaking and match routes of SessionRoutes over real HTTP against a loopback
 * backend, and checks both the answers and the notification document held in a fake cloud. A test
 * first says which match is served, then queues the signed-in player, pokes the matchmaker's port
 * where the queue needs it, and plays through the validator's port. The requests carry no token,
 * so they count for whichever account signed in last. The document is read straight from the
 * cloud, because that is where a found match, a resolved round, an emote or a surrender shows up.
 */
#include <httplib.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr const char* kMatchUser = "uid-1";

class ServedMatchRoutes : public ::testing::Test {
 protected:
  // Without a signed-in user the requests would have no account to act on, since nothing in them
  // names the player.
  ServedMatchRoutes() { routes_.SignIn(kMatchUser); }

  // The options hold only a pointer to the cloud, so the cloud has to outlive the backend that is
  // built from them.
  static LoopbackBackendOptions Options(platform::FakeCloud& cloud) {
    LoopbackBackendOptions options;
    options.cloud = &cloud;
    return options;
  }

  // The envelope of the answer; null when none came (or it was no JSON).
  json Send(const std::string& method, const std::string& route, const std::string& body = "",
            BackendService service = BackendService::Validator) {
    // A new client for each request, aimed at the port of the chosen service. The timeouts make a
    // backend that hangs fail the test after a few seconds instead of blocking the run.
    httplib::Client client("127.0.0.1", backend_.Port(service));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const std::string path = "/api/" + route;
    // Any method other than "GET" goes out as a POST, so this helper cannot exercise a PUT route.
    httplib::Result result =
        method == "GET" ? client.Get(path) : client.Post(path, body.empty() ? "" : body, "application/json");
    // Parsing runs with exceptions off, so a malformed body ends in a failed expectation and not
    // in a throw.
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  json Poke(const std::string& type = "PVP") {
    return Send("POST", "matchmaking/" + type, "", BackendService::Matchmaker);
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }
  json Notification() const { return cloud_.documents.Get(NotificationPath(BackendTarget::PROD, kMatchUser)).Data(); }

  // A match found at the given number of pokes and started at the given number of checks. Its
  // player 1 id is a placeholder that the served match must replace with the queued player's own.
  static ServedMatch Match(int pokes, int checks) {
    ServedMatch match;
    match.matchData = {{"m_SimConfig", {{"m_SimulationType", 2}}}, {"m_Player1Info", {{"m_Id", "someone"}}}};
    match.firstSeeds = {7, 8, 9};
    match.pokesToFind = pokes;
    match.checksToStart = checks;
    // The callback turns what it was handed into numbers a test can read back from the payload:
    // how many seeds and how many rounds the finished match had.
    match.rewards = [](const PlayedMatch& played) {
      return json{{"m_ChecksumExpected", static_cast<int>(played.seeds.size())},
                  {"m_ScorePlayer1Expected", static_cast<int>(played.rounds.size())}};
    };
    return match;
  }

  // The order of these three matters: the backend takes the cloud's address and the routes take a
  // reference to the backend, so each is built after, and destroyed before, what it refers to.
  platform::FakeCloud cloud_;
  LoopbackBackend backend_{Options(cloud_)};
  SessionRoutes routes_{backend_};
};

TEST_F(ServedMatchRoutes, AQueuedPlayerIsFoundByThePokesStartedByTheChecksAndPlaysItsRounds) {
  // Two pokes to find and two checks to start, so the first of each can be shown to change nothing
  // yet.
  routes_.ServeMatch(Match(2, 2));
  EXPECT_EQ(Send("POST", "matches/queue/PVP")["code"], 0);
  EXPECT_NE(Notification().value("m_QueueId", 0), 0);
  Poke();
  EXPECT_FALSE(Notification().contains("m_MatchId")) << "found at the second poke";
  Poke();
  const json found = Notification();
  ASSERT_TRUE(found.contains("m_MatchId"));
  EXPECT_FALSE(found["m_MatchId"].get<std::string>().empty());
  EXPECT_FALSE(found["m_MatchDate"].get<std::string>().empty());
  // Being found also ends the queueing: the queue id falls back to 0, the value it has when nobody
  // is queued.
  EXPECT_EQ(found["m_QueueId"], 0);
  EXPECT_EQ(found["m_DisconnectionTime"], 0);

  const json current = Send("GET", "matches/current");
  EXPECT_EQ(current["payload"]["m_MatchData"]["m_Player1Info"]["m_Id"], kMatchUser) << "the queued player is player 1";
  EXPECT_EQ(current["payload"]["m_Replay"]["m_Seeds"], json({7, 8, 9}));
  EXPECT_EQ(Send("POST", "matches/current/check")["code"], 0);
  EXPECT_EQ(Notification()["m_DisconnectionTime"], 0) << "starts at the second check";
  Send("POST", "matches/current/check");
  EXPECT_NE(Notification()["m_DisconnectionTime"], 0);

  // Nobody scripted round 0: it is resolved with the player's side only.
  const json actions = {{"skills", json::array({{{"caster", 0}, {"skill", 1}}})}};
  Send("POST", "matches/current/actions", json{{"m_Round", 0}, {"m_Actions", actions}}.dump());
  EXPECT_EQ(Notification()["m_LastRound"], 0);
  const json answer = Send("GET", "matches/current/actions")["payload"];
  ASSERT_EQ(answer["m_RandomSeeds"].size(), 3u);
  // A resolved round brings three seeds of its own, each from 0 to 999.
  for (const json& seed : answer["m_RandomSeeds"]) EXPECT_TRUE(seed >= 0 && seed < 1000) << seed;
  EXPECT_EQ(answer["m_RoundActions"], json({{"m_Actions1", actions}}));
  // A repeated post is not played twice.
  Send("POST", "matches/current/actions", json{{"m_Round", 0}, {"m_Actions", actions}}.dump());

  const json rewards = Send("GET", "matches/current/rewards");
  EXPECT_EQ(rewards["code"], 0);
  // Three first seeds and three for round 0 make 6, with one round played. Had the repeated post
  // been played too, the callback would have seen 9 seeds and 2 rounds.
  EXPECT_EQ(rewards["payload"]["m_ChecksumExpected"], 6) << "first seeds and one round's";
  EXPECT_EQ(rewards["payload"]["m_ScorePlayer1Expected"], 1);
  // Fetching the rewards closes the match: the document's match id is emptied and the match is no
  // longer current, yet LastMatch still returns its record.
  EXPECT_EQ(Notification()["m_MatchId"], "");
  EXPECT_EQ(Send("GET", "matches/current")["code"], Code(BackendResponseCode::MATCH_NOT_FOUND));
  const std::optional<PlayedMatch> played = routes_.LastMatch(kMatchUser);
  ASSERT_TRUE(played);
  EXPECT_EQ(played->seeds.size(), 6u);
  EXPECT_EQ(played->seeds[0], 7);
}

TEST_F(ServedMatchRoutes, EachQueueRequestAnswersAndWritesTheDocumentAsTheBackendWould) {
  struct Case {
    const char* name;
    const char* route;
    BackendResponseCode code;
    bool found;  // the document names a match right after
  };
  const Case cases[] = {
      {"arena", "matches/queue/PVP", BackendResponseCode::SUCCESS, false},
      {"weekly raid", "matches/queue/RAID_PVE", BackendResponseCode::SUCCESS, true},
      {"endless raid", "matches/queue/ENDLESS_PVE", BackendResponseCode::SUCCESS, true},
      {"friendly join", "matches/FRIENDLY_PVP/join/FRIEND1", BackendResponseCode::SUCCESS, true},
      {"join without a code", "matches/FRIENDLY_PVP/join/", BackendResponseCode::BAD_REQUEST, false},
      {"no such type", "matches/queue/SANDBOX", BackendResponseCode::BAD_REQUEST, false},
  };
  // One poke would be enough here, but no case sends one: a case marked found is found by its
  // request alone, while the arena case stays queued.
  routes_.ServeMatch(Match(1, 0));
  for (const Case& c : cases) {
    // Clears what the case before left behind, so a match id seen afterwards comes from this
    // case's own request.
    ASSERT_TRUE(routes_.SetNotificationField(kMatchUser, "m_MatchId", "")) << c.name;
    EXPECT_EQ(Send("POST", c.route)["code"], Code(c.code)) << c.name;
    // A missing match id and an empty one both count as not found.
    EXPECT_EQ(!Notification().value("m_MatchId", std::string()).empty(), c.found) << c.name;
  }
  // A friendly match's code; the cancel leaves the queue.
  const json friendly = Send("POST", "matches/queue/FRIENDLY_PVP");
  ASSERT_TRUE(friendly["payload"]["id"].is_string());
  EXPECT_FALSE(friendly["payload"]["id"].get<std::string>().empty());
  EXPECT_NE(Notification()["m_QueueId"], 0);
  EXPECT_EQ(Send("POST", "matches/queue/cancel")["code"], 0);
  EXPECT_EQ(Notification()["m_QueueId"], 0);
  // Pokes go to the matchmaker's listener only, and find only the queued.
  EXPECT_EQ(Send("POST", "matchmaking/PVP")["code"], Code(BackendResponseCode::ENDPOINT_NOT_FOUND));
  ASSERT_TRUE(routes_.SetNotificationField(kMatchUser, "m_MatchId", ""));
  // A poke with nobody queued is still a success; it just finds nothing.
  EXPECT_EQ(Poke()["code"], 0);
  EXPECT_EQ(Notification()["m_MatchId"], "") << "not queued";
  // The matchmaker knows the raid queue as RAID_PVE, so the shorter word is refused as a bad type.
  EXPECT_EQ(Poke("RAID")["code"], Code(BackendResponseCode::BAD_REQUEST));
}

TEST_F(ServedMatchRoutes, WithoutAServedMatchNothingIsFound) {
  // Queueing does not depend on a served match; the player simply waits, and even the poke leaves
  // the match id out of the document.
  EXPECT_EQ(Send("POST", "matches/queue/TOURNAMENT")["code"], 0);
  Poke("TOURNAMENT");
  EXPECT_FALSE(Notification().contains("m_MatchId"));
  EXPECT_EQ(Send("POST", "matches/FRIENDLY_PVP/join/FRIEND1")["code"], Code(BackendResponseCode::MATCH_NOT_FOUND));
  for (const char* route : {"matches/current/check", "matches/current/surrender"}) {
    EXPECT_EQ(Send("POST", route)["code"], Code(BackendResponseCode::MATCH_NOT_FOUND)) << route;
  }
  EXPECT_EQ(Send("GET", "matches/current/rewards")["code"], Code(BackendResponseCode::MATCH_NOT_FOUND));
}

// A queue type given a match of its own finds that one; the others, and a
// friendly join, the common one.
TEST_F(ServedMatchRoutes, AQueueTypeWithItsOwnMatchFindsItAndTheOthersTheCommonOne) {
  routes_.ServeMatch(Match(1, 0));
  ServedMatch raid = Match(1, 0);
  // The simulation type tells the two matches apart: 1 for the raid's own, 2 for the common one.
  raid.matchData["m_SimConfig"]["m_SimulationType"] = 1;
  routes_.ServeMatchFor("RAID_PVE", raid);
  const auto servedType = [&] {
    // The fallback of -1 differs from both types, so a match without the field cannot pass for
    // either.
    return routes_.LastMatch(kMatchUser).value_or(PlayedMatch{}).matchData["m_SimConfig"].value("m_SimulationType", -1);
  };
  EXPECT_EQ(Send("POST", "matches/queue/RAID_PVE")["code"], 0);
  EXPECT_EQ(servedType(), 1) << "the raid's own, at once";
  EXPECT_EQ(Send("POST", "matches/queue/PVP")["code"], 0);
  Poke();
  EXPECT_EQ(servedType(), 2);
  EXPECT_EQ(Send("POST", "matches/queue/ENDLESS_PVE")["code"], 0);
  EXPECT_EQ(servedType(), 2) << "no match of its own";
}

// The weekly raid's match carries the modifiers the server configuration
// lists for the player's PvE league; the other queues' matches keep theirs.
TEST_F(ServedMatchRoutes, TheWeeklyRaidsMatchCarriesTheWeeksModifiersOfThePlayersLeague) {
  ASSERT_TRUE(routes_.SetServerConfigField("m_WeeklyRaidPlayerModifiers", {"power_a", "power_b"}));
  ASSERT_TRUE(routes_.SetServerConfigField("m_WeeklyRaidEnemyModifiers", {"power_c", "power_d"}));
  // League 1 picks the second entry of each list, counted from 0: power_b for the player and
  // power_d for the enemy.
  routes_.SetPlayer(kMatchUser, {{"m_LeaguePVE", 1}});
  ServedMatch raid = Match(1, 0);
  raid.matchData["m_PlayerModifierPowerId"] = nullptr;
  raid.matchData["m_EnemyModifierPowerId"] = nullptr;
  routes_.ServeMatchFor("RAID_PVE", raid);
  // The same match, with both modifiers null, serves the endless queue as well, so a difference
  // between the two can only come from the queue type.
  routes_.ServeMatchFor("ENDLESS_PVE", raid);
  const auto served = [&](const char* field) {
    return routes_.LastMatch(kMatchUser).value_or(PlayedMatch{}).matchData.value(field, json());
  };
  EXPECT_EQ(Send("POST", "matches/queue/RAID_PVE")["code"], 0);
  EXPECT_EQ(served("m_PlayerModifierPowerId"), "power_b");
  EXPECT_EQ(served("m_EnemyModifierPowerId"), "power_d");
  EXPECT_EQ(Send("GET", "matches/current")["payload"]["m_MatchData"]["m_PlayerModifierPowerId"], "power_b")
      << "the client gets it with the match";
  EXPECT_EQ(Send("POST", "matches/queue/ENDLESS_PVE")["code"], 0);
  EXPECT_EQ(served("m_PlayerModifierPowerId"), json()) << "the endless raid has no weekly modifier";
}

TEST_F(ServedMatchRoutes, SurrenderAndEmotesReachTheDocument) {
  routes_.ServeMatch(Match(1, 0));
  Send("POST", "matches/queue/RAID_PVE");
  EXPECT_EQ(Send("POST", "matches/current/emotes", R"({"emoteId": {"m_DefId": "emote_1"}})")["code"], 0);
  EXPECT_EQ(Send("POST", "matches/current/emotes", "[]")["code"], Code(BackendResponseCode::BAD_REQUEST));
  // The refused body was not recorded; only the well-formed emote counts.
  ASSERT_EQ(routes_.SentEmotes(kMatchUser).size(), 1u);
  ASSERT_TRUE(routes_.SendOpponentEmote(kMatchUser, {{"m_DefId", "emote_2"}}));
  EXPECT_EQ(Notification()["m_EmoteId"]["m_DefId"], "emote_2");
  EXPECT_GT(Notification()["m_LastReceivedEmoteTime"].get<std::int64_t>(), 0);
  EXPECT_EQ(Send("POST", "matches/current/surrender")["code"], 0);
  EXPECT_EQ(Notification()["m_SurrenderIdx"], 1) << "the player plays player 1";
  EXPECT_EQ(routes_.LastMatch(kMatchUser)->surrenderIndex, 1);
}

TEST_F(ServedMatchRoutes, EachMatchKeepsItsOwnRoundSeedsWhateverOthersQueue) {
  routes_.ServeMatch(Match(1, 0));
  routes_.ServeMatchFor("RAID_PVE", Match(1, 0));
  // The seeds of a match's two rounds, played by `uid`; `between` runs after
  // the first.
  const auto play = [this](const std::string& uid, const std::function<void()>& between) {
    routes_.SignIn(uid);
    Send("POST", "matches/queue/PVP");
    Poke();
    Send("GET", "matches/current");
    json seeds = json::array();
    for (int round = 0; round < 2; ++round) {
      // Signing in again before each round is needed because the code run in between signs in
      // another account, and the posts would otherwise count for that one.
      routes_.SignIn(uid);
      Send("POST", "matches/current/actions", json{{"m_Round", round}, {"m_Actions", json::object()}}.dump());
      seeds.push_back(Send("GET", "matches/current/actions")["payload"]["m_RandomSeeds"]);
      if (round == 0 && between) between();
    }
    return seeds;
  };
  // Another account's raid is found, and served its own match, between the
  // first player's rounds.
  const json interrupted = play(kMatchUser, [this] {
    routes_.SignIn("uid-raider");
    EXPECT_EQ(Send("POST", "matches/queue/RAID_PVE")["code"], 0);
    EXPECT_TRUE(routes_.LastMatch("uid-raider").has_value());
  });
  const json alone = play("uid-2", nullptr);
  // Equal seeds show that neither the other account's raid nor the account itself influences them.
  EXPECT_EQ(interrupted, alone);
  // Guards the comparison above: a generator that repeated one set of seeds for both rounds would
  // pass it too.
  EXPECT_NE(alone[0], alone[1]);
}

// The opponent's emote reaches the document once, with the first answered
// round: none before, and a later round sends it no more.
TEST_F(ServedMatchRoutes, TheOpponentsEmoteIsSentOnceWithTheFirstRound) {
  ServedMatch match = Match(1, 0);
  match.opponentEmote = json{{"m_DefId", "emote_2"}, {"m_CollectibleId", nullptr}};
  routes_.ServeMatch(match);
  Send("POST", "matches/queue/RAID_PVE");
  Send("GET", "matches/current");
  // The match has been found and fetched by now, and neither step sends the emote.
  EXPECT_FALSE(Notification().contains("m_EmoteId")) << "not before a round is played";
  Send("POST", "matches/current/actions", json{{"m_Round", 0}, {"m_Actions", json::object()}}.dump());
  ASSERT_TRUE(Notification().contains("m_EmoteId"));
  EXPECT_EQ(Notification()["m_EmoteId"]["m_DefId"], "emote_2");
  const std::int64_t sentAt = Notification()["m_LastReceivedEmoteTime"].get<std::int64_t>();
  EXPECT_GT(sentAt, 0);
  // Zero serves as a marker: a second sending would overwrite it with a new time.
  ASSERT_TRUE(routes_.SetNotificationField(kMatchUser, "m_LastReceivedEmoteTime", 0));
  Send("POST", "matches/current/actions", json{{"m_Round", 1}, {"m_Actions", json::object()}}.dump());
  EXPECT_EQ(Notification()["m_LastReceivedEmoteTime"], 0) << "sent once only";
}

}  // namespace
}  // namespace local_backend
