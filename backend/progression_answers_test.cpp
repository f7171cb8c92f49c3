// The standing answers of the battle pass and quest routes over HTTP, one
// request after another on one player document.
#include "backend/progression_answers.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr const char* kAnswersUser = "uid-1";

// Every request runs against one stored document over real HTTP, so the steps of a test build on
// each other. Requests send no authorization header, so the tests count on the user signed in here
// being taken as the caller.
class ProgressionAnswersTest : public ::testing::Test {
 protected:
  ProgressionAnswersTest() {
    routes_.SignIn(kAnswersUser);
    // 250 experience lies past the second level and short of the third, which is at 300: slot 1
    // can be claimed and slot 2 cannot. Tier 0 owns the free rail only, and only that rail has a
    // progression entry.
    json state = {{"m_Tier", 0},
                  {"m_Experience", {250, 250, 250}},
                  {"m_Progressions", {{{"m_ClaimedItems", json::array()}}}},
                  {"m_CyclicRewardsClaimed", 0},
                  {"m_QuestData", {{"m_QuestsCompleted", 0}, {"m_RerollTime", 0}, {"m_Quests", {{"bp_q", 4}}}}}};
    // 60 crystals pay for one level at 50 and leave 10, too few for anything else the tests buy.
    // There is no soft currency field, so a balance seen after a claim is exactly what was
    // granted. The weekly list starts without a reroll time, so a reroll has to add it.
    routes_.SetPlayer(kAnswersUser,
                      {{"m_HardCurrency", 60},
                       {"m_BattlepassStates", {{"battlepass_0001", state}}},
                       {"m_QuestData", {{"m_QuestsCompleted", 1}, {"m_RerollTime", 0}, {"m_Quests", {{"q1", 3}}}}},
                       {"m_WeeklyQuestData", {{"m_QuestsCompleted", 0}, {"m_Quests", {{"w1", 1}}}}},
                       {"m_AchievementsQuestData", {{"a1", 10}}}});
  }
  // Static, because it also serves the member initializer of the backend and a test that builds a
  // backend of its own. The clock is fixed so that the reroll day is the same on every run. The
  // options keep a pointer to the cloud, which must outlive the backend.
  static LoopbackBackendOptions Options(platform::FakeCloud& cloud) {
    LoopbackBackendOptions options;
    options.cloud = &cloud;
    options.nowMs = [] { return std::int64_t{1767225600000}; };
    return options;
  }
  json Post(const std::string& route, const json& body = nullptr) { return PostTo(backend_, route, body); }
  // A failed connection gives a null value and an unparsable body a discarded one, without an
  // exception from the parser. Neither holds a code, so the caller's check of the code fails the
  // test. A null `body` is sent as an empty request body, not as the text "null".
  static json PostTo(LoopbackBackend& backend, const std::string& route, const json& body = nullptr) {
    httplib::Client client("127.0.0.1", backend.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    httplib::Result result = client.Post("/api/" + route, body.is_null() ? "" : body.dump(), "application/json");
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }
  // Returns a copy, so a state taken before a request can be compared with the one after it.
  json State() { return (*routes_.Player(kAnswersUser))["m_BattlepassStates"]["battlepass_0001"]; }

  // The order matters: the backend points at the cloud and the routes refer to the backend, so
  // each is built after what it uses and destroyed before it.
  platform::FakeCloud cloud_;
  LoopbackBackend backend_{Options(cloud_)};
  SessionRoutes routes_{backend_};
};

TEST_F(ProgressionAnswersTest, ARewardIsGrantedOnceWhenReachedOnARailTheTierOwns) {
  struct Case {
    const char* name;
    json body;
    BackendResponseCode code;
  };
  // The cases run in order on one document: the second is refused only because the first was
  // granted. Slot 5 is the first cyclic slot, after the levels' slots 0 to 4, and 250 experience
  // earns none of those.
  const Case cases[] = {
      {"a reached free reward", {{"tier", 0}, {"slot", 1}}, BackendResponseCode::SUCCESS},
      {"the same again", {{"tier", 0}, {"slot", 1}}, BackendResponseCode::BAD_REQUEST},
      {"a level not reached", {{"tier", 0}, {"slot", 2}}, BackendResponseCode::BAD_REQUEST},
      {"a premium reward of a free player", {{"tier", 1}, {"slot", 0}}, BackendResponseCode::BAD_REQUEST},
      {"a cyclic reward not earned", {{"tier", 0}, {"slot", 5}}, BackendResponseCode::BAD_REQUEST},
      {"no body", nullptr, BackendResponseCode::BAD_REQUEST},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json answer = Post("battlepass/current/reward", c.body);
    EXPECT_EQ(answer["code"], Code(c.code));
  }
  // Only slot 1 is listed, so the refused claims left no mark on the rail.
  EXPECT_EQ(State()["m_Progressions"][0]["m_ClaimedItems"], json::array({1}));
  // The one claim granted its 200 soft currency on the document.
  EXPECT_EQ((*routes_.Player(kAnswersUser))["m_SoftCurrency"], 200);
}

TEST_F(ProgressionAnswersTest, StartingThePassKeepsANewStateAndLeavesAHeldOneAsItIs) {
  const json held = State();
  // Starting a pass already held answers its state unchanged, which lets a later test use this
  // route to read the state.
  const json again = Post("battlepass/battlepass_0001/start");
  ASSERT_EQ(again["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(again["payload"], held);
  EXPECT_EQ(State(), held);

  json player = *routes_.Player(kAnswersUser);
  // With the whole map of states gone, the start has to create the map as well as the pass's
  // entry.
  player.erase("m_BattlepassStates");
  routes_.SetPlayer(kAnswersUser, player);
  const json started = Post("battlepass/battlepass_0001/start");
  ASSERT_EQ(started["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(started["payload"]["m_Tier"], 0);
  EXPECT_EQ(started["payload"]["m_Experience"], json::array({0, 0, 0})) << "one entry a rail";
  EXPECT_EQ(started["payload"]["m_Progressions"].size(), 3u);
  EXPECT_EQ(State(), started["payload"]) << "the document holds what was answered";
  // The kept state takes what needs one: a level bought, then its reward.
  EXPECT_EQ(Post("battlepass/current/purchase/experience")["payload"]["battlepassState"]["m_Experience"][0], 100);
  // The level just bought brings the experience to 100, which reaches slot 0. The claim also needs
  // the new state to have a usable list of claimed items.
  EXPECT_EQ(Post("battlepass/current/reward", {{"tier", 0}, {"slot", 0}})["code"], Code(BackendResponseCode::SUCCESS));
  // An id other than the sample pass's is refused, and the refusal must not leave an empty entry
  // behind.
  EXPECT_EQ(Post("battlepass/battlepass_0009/start")["code"], Code(BackendResponseCode::BAD_REQUEST));
  EXPECT_FALSE((*routes_.Player(kAnswersUser))["m_BattlepassStates"].contains("battlepass_0009"));
}

TEST_F(ProgressionAnswersTest, CyclicRewardsPastTheLastLevelAreClaimedInTurn) {
  json player = *routes_.Player(kAnswersUser);
  // 720 - 500 = 220, and 220 / 100 gives two whole rewards, slots 5 and 6. Slot 7 would need 800.
  player["m_BattlepassStates"]["battlepass_0001"]["m_Experience"] = {720, 720, 720};
  routes_.SetPlayer(kAnswersUser, player);
  // 720 past the last level at 500, one reward every 100: two earned.
  EXPECT_EQ(Post("battlepass/current/reward", {{"tier", 0}, {"slot", 6}})["code"],
            Code(BackendResponseCode::BAD_REQUEST))
      << "not the next one";
  // The slot accepted is 5 plus the cyclic rewards claimed so far: 5 + 0 here, then 5 + 1. That is
  // why slot 6 is refused above and granted below, though the experience covers it both times.
  const json first = Post("battlepass/current/reward", {{"tier", 0}, {"slot", 5}});
  ASSERT_EQ(first["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(first["payload"]["item"]["m_Type"], 3);
  EXPECT_EQ(Post("battlepass/current/reward", {{"tier", 0}, {"slot", 6}})["code"], Code(BackendResponseCode::SUCCESS));
  // Slot 7 is next in turn now, so this refusal comes from the experience and not from the order.
  EXPECT_EQ(Post("battlepass/current/reward", {{"tier", 0}, {"slot", 7}})["code"],
            Code(BackendResponseCode::BAD_REQUEST));
  EXPECT_EQ(State()["m_CyclicRewardsClaimed"], 2);
}

TEST_F(ProgressionAnswersTest, ALevelAndAQuestAreBoughtForTheirPricesWhileTheCrystalsLast) {
  const json level = Post("battlepass/current/purchase/experience");
  ASSERT_EQ(level["code"], Code(BackendResponseCode::SUCCESS));
  // A purchase lifts the experience to the next level's threshold, from 250 to 300, and does not
  // add a full level's 100.
  EXPECT_EQ(level["payload"]["battlepassState"]["m_Experience"][0], 300) << "the next level";
  EXPECT_EQ((*routes_.Player(kAnswersUser))["m_HardCurrency"], 10);
  // The second level costs 50 again and only 10 are left. The last check of the test shows that
  // neither refused purchase took any crystals.
  EXPECT_EQ(Post("battlepass/current/purchase/experience")["code"], Code(BackendResponseCode::BAD_REQUEST));
  EXPECT_EQ(Post("battlepass/current/purchase/quests")["code"], Code(BackendResponseCode::BAD_REQUEST))
      << "20 crystals, 10 left";
  EXPECT_EQ((*routes_.Player(kAnswersUser))["m_HardCurrency"], 10);
}

TEST_F(ProgressionAnswersTest, QuestClaimsAndRerollsAnswerTheListsTheyChange) {
  const json task = Post("quests/q1/claim");
  ASSERT_EQ(task["code"], Code(BackendResponseCode::SUCCESS));
  // -1 marks a claimed quest. The entry stays in the list, and the mark is what gets the second
  // claim refused.
  EXPECT_EQ(task["payload"]["questData"]["m_Quests"]["q1"], -1);
  EXPECT_EQ(task["payload"]["questData"]["m_QuestsCompleted"], 2);
  EXPECT_EQ(Post("quests/q1/claim")["code"], Code(BackendResponseCode::BAD_REQUEST));
  // The reroll time is kept in whole days since the epoch, not in milliseconds: 1767225600000 /
  // 86400000 = 20454. The route names no list, so the weekly one is found by the quest's id.
  EXPECT_EQ(Post("quests/w1/reroll")["payload"]["weeklyQuestData"]["m_RerollTime"], 1767225600000 / 86400000);
  // Journey quests are a plain map of id to progress, with no counter of completed quests to
  // raise.
  EXPECT_EQ(Post("quests/achievement/a1/claim")["payload"]["quests"]["a1"], -1);
  EXPECT_EQ(
      Post("battlepass/current/quests/bp_q/claim")["payload"]["battlepassState"]["m_QuestData"]["m_Quests"]["bp_q"],
      -1);
  EXPECT_EQ(Post("quests/missing/claim")["code"], Code(BackendResponseCode::BAD_REQUEST));
}

// The fixture has already put the player store on this backend, so the standing answers are added
// after it here. The route must still reach the store in that order.
TEST_F(ProgressionAnswersTest, TheBulkClaimMarksTheListedOpenQuestsAndAnswersBothLists) {
  // The session's standing answers leave this route to the player store.
  InstallSessionRoutes(backend_);
  json player = *routes_.Player(kAnswersUser);
  // The "&" in this id has to be sent as %26, so the claim works only if the query is split into
  // parameters before the ids are decoded.
  player["m_WeeklyQuestData"]["m_Quests"]["w&2"] = 2;
  routes_.SetPlayer(kAnswersUser, player);
  // One request covers a daily quest, a weekly one and an id found in neither list. The unknown id
  // is skipped and does not fail the others.
  const json first = Post("quests/claim?questIds=q1&questIds=w%262&questIds=gone");
  ASSERT_EQ(first["code"], Code(BackendResponseCode::SUCCESS));
  const json& daily = first["payload"]["questData"];
  const json& weekly = first["payload"]["weeklyQuestData"];
  EXPECT_EQ(daily["m_Quests"], json({{"q1", -1}}));
  EXPECT_EQ(daily["m_QuestsCompleted"], 2);
  EXPECT_EQ(weekly["m_Quests"], json({{"w1", 1}, {"w&2", -1}})) << "an unlisted quest stays open";
  EXPECT_EQ(weekly["m_QuestsCompleted"], 1);
  EXPECT_EQ((*routes_.Player(kAnswersUser))["m_QuestData"], daily) << "the document holds what was answered";
  // Claimed already: nothing changes, the lists are answered again.
  const json again = Post("quests/claim?questIds=q1");
  // A single claim of a claimed quest is refused, but a bulk claim that finds nothing open still
  // succeeds.
  ASSERT_EQ(again["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(again["payload"]["questData"], daily);
  EXPECT_EQ(again["payload"]["weeklyQuestData"], weekly);
}

TEST_F(ProgressionAnswersTest, AQuestsClaimGrantsTheRewardsOfThePlayersBestElo) {
  auto content = std::make_shared<SampleContent>();
  // Each entry is the lowest ELO of a bracket with the full rewards of that bracket. Brackets
  // replace each other and do not add up.
  content->questRewards["a1"] = {
      {0, {{Raid::ItemType::SOFT_CURRENCY, 400, ""}}},
      {1000, {{Raid::ItemType::SOFT_CURRENCY, 600, ""}, {Raid::ItemType::CHEST, 1, "chest_0001"}}}};
  content->questRewards["q1"] = {{0, {{Raid::ItemType::HARD_CURRENCY, 5, ""}}}};
  // The bracket is the last one the ELO reaches.
  const std::pair<std::int32_t, std::size_t> brackets[] = {{-1, 0}, {0, 1}, {999, 1}, {1000, 2}};
  for (const auto& [elo, rewards] : brackets) {
    EXPECT_EQ(content->QuestRewards("a1", elo).size(), rewards) << elo;
  }
  EXPECT_TRUE(content->QuestRewards("elsewhere", 1000).empty());

  json player = *routes_.Player(kAnswersUser);
  // 1200 falls in the bracket from 1000, so the claim below must grant 600 and a chest, not 400 or
  // 1000.
  player["m_MaxELO"] = 1200;
  routes_.SetPlayer(kAnswersUser, player);
  routes_.GrantQuestRewardsFrom(content);
  const json journey = Post("quests/achievement/a1/claim");
  ASSERT_EQ(journey["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(journey["payload"]["quests"]["a1"], -1);
  ASSERT_EQ(journey["payload"]["rewards"].size(), 2u);
  EXPECT_EQ(journey["payload"]["rewards"][1]["m_ItemId"], "chest_0001");
  EXPECT_EQ(Post("quests/q1/claim")["payload"]["rewards"].size(), 1u);
  // A quest without rewards in the tables can still be claimed: the list is empty, not missing.
  EXPECT_TRUE(Post("quests/w1/claim")["payload"]["rewards"].empty()) << "a quest the tables lack";
  EXPECT_EQ(Post("quests/achievement/a1/claim")["code"], Code(BackendResponseCode::BAD_REQUEST)) << "once";
  const json stored = *routes_.Player(kAnswersUser);
  EXPECT_EQ(stored["m_SoftCurrency"], 600);
  EXPECT_EQ(stored["m_Chests"].size(), 1u);
  // The 60 of the fixture plus 5 from "q1".
  EXPECT_EQ(stored["m_HardCurrency"], 65);
}

// A quest's claim raises the held pass's experience by the quest's; a task
// or pass quest's answer carries the raised state, and the next answer of
// that state (the pass's start answers the one held) shows it.
TEST_F(ProgressionAnswersTest, AClaimedQuestsPassExperienceRaisesThePassItsAnswerAndTheNextStateAnswer) {
  // As in the client's backend: the session's standing answers first, then
  // the player store, which takes over the routes it keeps.
  LoopbackBackend backend{Options(cloud_)};
  InstallSessionRoutes(backend);
  SessionRoutes routes{backend};
  routes.SignIn(kAnswersUser);
  const auto post = [&backend](const std::string& route) { return PostTo(backend, route); };
  auto content = std::make_shared<SampleContent>();
  // Every case starts from 250, so the expected totals are 250 + 100 = 350, 250 + 150 = 400 and
  // 250 + 70 = 320. The two task quests together give 100 + 50.
  content->questExperience = {{"q1", 100}, {"w1", 50}, {"bp_q", 150}, {"a1", 70}};
  routes.GrantQuestRewardsFrom(content);
  const json start = *routes_.Player(kAnswersUser);
  json noPass = start;
  noPass.erase("m_BattlepassStates");
  struct Case {
    const char* name;
    std::string route;
    const char* update;  // where the answer holds the pass's state; "" for none
    int granted;
    int experience;  // of every rail, after the claim
    bool passHeld = true;
  };
  const Case cases[] = {
      {"a task quest", "quests/q1/claim", "battlepassUpdate", 100, 350},
      {"two task quests at once", "quests/claim?questIds=q1&questIds=w1", "battlepassUpdate", 150, 400},
      {"a pass quest", "battlepass/current/quests/bp_q/claim", "", 150, 400},
      {"the pass's quests at once, one of them gone", "battlepass/current/quests/claim?questIds=bp_q&questIds=gone", "",
       150, 400},
      // Its answer names no pass: the next answer of the state shows it.
      {"a journey quest", "quests/achievement/a1/claim", nullptr, 0, 320},
      {"a task quest while no pass is held", "quests/q1/claim", nullptr, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is put back before each case, so no claim carries over into the next.
    routes.SetPlayer(kAnswersUser, c.passHeld ? start : noPass);
    const json answer = post(c.route);
    ASSERT_EQ(answer["code"], Code(BackendResponseCode::SUCCESS));
    const json& payload = answer["payload"];
    // A null `update` means the answer must not carry a pass update; the field may be absent or
    // null.
    if (c.update == nullptr) {
      EXPECT_TRUE(!payload.contains("battlepassUpdate") || payload["battlepassUpdate"].is_null()) << payload.dump();
    } else {
      // An empty name takes the payload itself as the update, as pass quests answer it. Task
      // quests hold it in a field of their own.
      const json& update = std::string(c.update).empty() ? payload : payload[c.update];
      EXPECT_EQ(update["experienceGranted"], c.granted);
      EXPECT_EQ(update["battlepassState"]["m_Experience"], json::array({c.experience, c.experience, c.experience}));
      EXPECT_EQ(update["battlepassState"]["m_Tier"], 0) << "the rail the player owns is bought, not earned";
    }
    if (!c.passHeld) {
      EXPECT_FALSE((*routes.Player(kAnswersUser)).contains("m_BattlepassStates")) << "no pass is started by a claim";
      continue;
    }
    // The start answers the held state as it is, so it shows what the claim stored. This is the
    // only check of the raised experience for the journey quest.
    const json next = post("battlepass/battlepass_0001/start");
    EXPECT_EQ(next["payload"]["m_Experience"], json::array({c.experience, c.experience, c.experience}));
  }
  // The pass's bulk claim answers the quests it claimed.
  routes.SetPlayer(kAnswersUser, start);
  const json bulk = post("battlepass/current/quests/claim?questIds=bp_q");
  EXPECT_EQ(bulk["payload"]["battlepassState"]["m_QuestData"]["m_Quests"], json({{"bp_q", -1}}));
  EXPECT_EQ(bulk["payload"]["battlepassState"]["m_QuestData"]["m_QuestsCompleted"], 1);
  // The single claim must respect the mark left by the bulk claim.
  EXPECT_EQ(post("battlepass/current/quests/bp_q/claim")["code"], Code(BackendResponseCode::BAD_REQUEST)) << "once";
}

}  // namespace
}  // namespace local_backend
