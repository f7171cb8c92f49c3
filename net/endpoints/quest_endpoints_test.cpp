// The quest and battle pass groups over FakeHttp: the method, path, body
// and content type of every request, and the replies read as their types.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/quests_api.h"
#include "net/testing/endpoint_fixture.h"

namespace net {
namespace {

using platform::HttpMethod;

// Adds nothing to its base: Answer, Finish, Last and LastPath, used below, come from EndpointTest.
class QuestEndpoints : public net_testing::EndpointTest {};

// Every case passes null callbacks, so only the outgoing request is judged here; how replies are
// read is left to the two tests below.
TEST_F(QuestEndpoints, EachOperationSendsItsMethodPathAndBody) {
  struct Case {
    std::string name;
    std::function<void()> call;
    HttpMethod method;
    std::string path;
    std::string body;
  };
  // One case captures this object by reference, so it has to outlive the loop that runs the calls.
  // Its FREE tier is expected in the body as the number 0, giving {"tier":0,"slot":3}.
  Model::BattlepassClaimRequest claim;
  claim.tier = Raid::BattlePassTier::FREE;
  claim.slot = 3;
  // Several ids hold characters that mean something in a URL. "q 1/x" has to arrive as the single
  // segment q%201%2Fx, and "a&b" as the single value a%26b, not as two parameters. The empty lists
  // still send a request, with an empty questIds value.
  const std::vector<Case> cases = {
      {"claim quest", [] { QuestsApi::ClaimQuest("q 1/x", nullptr, nullptr); }, HttpMethod::Post,
       "quests/q%201%2Fx/claim", ""},
      {"claim no quests", [] { QuestsApi::ClaimQuests({}, nullptr, nullptr); }, HttpMethod::Post,
       "quests/claim?questIds=", ""},
      {"claim two quests",
       [] {
         // Two ids give two questIds parameters, not one value with a separator inside.
         QuestsApi::ClaimQuests({"a", "b"}, nullptr, nullptr);
       },
       HttpMethod::Post, "quests/claim?questIds=a&questIds=b", ""},
      {"claim a quest id with an ampersand", [] { QuestsApi::ClaimQuests({"a&b"}, nullptr, nullptr); },
       HttpMethod::Post, "quests/claim?questIds=a%26b", ""},
      {"reroll quest", [] { QuestsApi::RerollQuest("quest_01", nullptr, nullptr); }, HttpMethod::Post,
       "quests/quest_01/reroll", ""},
      {"claim achievement", [] { QuestsApi::ClaimAchievement("ach_7", nullptr, nullptr); }, HttpMethod::Post,
       "quests/achievement/ach_7/claim", ""},
      {"current battle pass", [] { BattlepassApi::GetCurrentBattlePass(nullptr, nullptr); }, HttpMethod::Get,
       "battlepass/current", ""},
      {"leaderboard", [] { BattlepassApi::GetLeaderboard("bp 1", nullptr, nullptr); }, HttpMethod::Get,
       "battlepass/bp%201/leaderboard", ""},
      {"start", [] { BattlepassApi::StartBattlePass("bp_1", nullptr, nullptr); }, HttpMethod::Post,
       "battlepass/bp_1/start", ""},
      {"claim reward", [&claim] { BattlepassApi::ClaimReward(claim, nullptr, nullptr); }, HttpMethod::Post,
       "battlepass/current/reward", R"({"tier":0,"slot":3})"},
      {"battle pass quest", [] { BattlepassApi::ClaimQuest("q?1", nullptr, nullptr); }, HttpMethod::Post,
       "battlepass/current/quests/q%3F1/claim", ""},
      {"battle pass no quests", [] { BattlepassApi::ClaimQuests({}, nullptr, nullptr); }, HttpMethod::Post,
       "battlepass/current/quests/claim?questIds=", ""},
      {"battle pass two quests",
       [] {
         BattlepassApi::ClaimQuests({"a", "b"}, nullptr, nullptr);
       },
       HttpMethod::Post, "battlepass/current/quests/claim?questIds=a&questIds=b", ""},
      {"battle pass reroll", [] { BattlepassApi::RerollQuest("q1", nullptr, nullptr); }, HttpMethod::Post,
       "battlepass/current/quests/q1/reroll", ""},
      {"purchase quests", [] { BattlepassApi::PurchaseQuests(nullptr, nullptr); }, HttpMethod::Post,
       "battlepass/current/purchase/quests", ""},
      {"purchase experience", [] { BattlepassApi::PurchaseExperience(nullptr, nullptr); }, HttpMethod::Post,
       "battlepass/current/purchase/experience", ""},
  };
  // The cases share one fixture, so Last and LastPath are read after each case's own call and
  // Finish, before the next case sends its request.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    Finish();
    EXPECT_EQ(Last().method, c.method);
    EXPECT_EQ(LastPath(), c.path);
    EXPECT_EQ(Last().body, c.body);
    // A POST is expected to carry the JSON content type even when its body is empty, as in the
    // claim cases; only the GET cases expect none.
    EXPECT_EQ(Last().contentType, c.method == HttpMethod::Get ? "" : "application/json");
  }
}

TEST_F(QuestEndpoints, AnAchievementClaimReadsItsQuestsAndAFailureGivesTheCode) {
  // The answer is set up before the call and for this path alone, which the second half of the
  // test relies on.
  Answer(HttpMethod::Post, "quests/achievement/ach_7/claim",
         R"({"code":0,"strCode":null,"payload":{"quests":{"ach_7":4},"rewards":null},"error":null})");
  // Starts empty, so a success callback that never runs is caught by the assertion below instead
  // of passing unnoticed.
  std::optional<QuestsApi::AchievementReply> reply;
  std::vector<BackendResponseCode> failures;
  QuestsApi::ClaimAchievement(
      "ach_7", [&](const QuestsApi::AchievementReply* r) { reply = *r; },
      [&](BackendResponseCode code) { failures.push_back(code); });
  Finish();
  // Each level is optional, so the chain stops the test before the lines below dereference an
  // absent reply, payload or quest map.
  ASSERT_TRUE(reply && reply->payload && reply->payload->quests);
  EXPECT_EQ(reply->payload->quests->Count(), 1u);
  EXPECT_EQ(reply->payload->quests->At("ach_7"), 4);
  EXPECT_TRUE(failures.empty());

  // No answer was set up for "quests/claim?questIds=a", so this request takes the failure path,
  // and the success callback fails the test if it is reached.
  QuestsApi::ClaimQuests(
      {"a"}, [&](const QuestsApi::TaskReply*) { FAIL() << "a 404 is no success"; },
      [&](BackendResponseCode code) { failures.push_back(code); });
  Finish();
  // The list was empty after the first call, so equality with one element shows that the failure
  // callback ran exactly once.
  EXPECT_EQ(failures, std::vector<BackendResponseCode>{BackendResponseCode::INTERNAL_ERROR});
}

// A code inside the reply envelope is not a request failure: the reply goes to the success
// callback with its code. A caller that treats the callback alone as a completed purchase would
// miss code 25, so it has to look at code and payload.
TEST_F(QuestEndpoints, ABattlePassClaimWithANonZeroCodeStillReachesTheSuccessCallback) {
  Answer(
      HttpMethod::Post, "battlepass/current/purchase/experience",
      R"({"code":0,"strCode":null,"payload":{"battlepassState":null,"item":null,"experienceGranted":250},"error":null})");
  Answer(HttpMethod::Post, "battlepass/current/purchase/quests",
         R"({"code":25,"strCode":"NOT_ENOUGH","payload":null,"error":null})");
  std::vector<BattlepassApi::UpdateReply> replies;
  // Both calls get this callback. It captures the list by reference and copies each reply into it,
  // so the replies can be checked after Finish.
  auto keep = [&](const BattlepassApi::UpdateReply* r) { replies.push_back(*r); };
  BattlepassApi::PurchaseExperience(keep, nullptr);
  BattlepassApi::PurchaseQuests(keep, nullptr);
  Finish();
  // The size is asserted before indexing. The checks below expect the replies in call order: index
  // 0 is the experience purchase, index 1 the quest purchase.
  ASSERT_EQ(replies.size(), 2u);
  ASSERT_TRUE(replies[0].payload);
  EXPECT_EQ(replies[0].payload->experienceGranted, 250);
  // Compared as a number, so the check needs no named enumerator for 25.
  EXPECT_EQ(static_cast<int>(replies[1].code), 25);
  EXPECT_FALSE(replies[1].payload);
}

}  // namespace
}  // namespace net
