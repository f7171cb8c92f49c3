// The environment, season and users-self groups over FakeHttp: the method,
// path and body of each request and the replies read as their types.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/endpoints/environment_api.h"
#include "net/endpoints/seasons_api.h"
#include "net/endpoints/users_self_api.h"
#include "net/testing/endpoint_fixture.h"

namespace net {
namespace {

using platform::HttpMethod;

// Adds nothing to the endpoint fixture and only gives these tests a suite name of their own. A
// test scripts a reply with `Answer`, makes the call, and lets `Finish` complete it before looking
// at the request or the result.
class BackendInfoEndpoints : public net_testing::EndpointTest {};

TEST_F(BackendInfoEndpoints, TheEnvironmentIsAGetWhosePayloadIsTheTargetName) {
  Answer(HttpMethod::Get, "public/environment", R"({"code":0,"strCode":null,"payload":"STAGE","error":null})");
  std::optional<std::string> payload;
  // The payload is copied out of the callback so that it can be compared after `Finish`. It stays
  // empty if the callback never runs, and the comparison then fails.
  EnvironmentApi::GetEnvironment([&](const Model::VornResponse<std::string>* r) { payload = r->payload; }, nullptr);
  Finish();
  EXPECT_EQ(Last().method, HttpMethod::Get);
  EXPECT_EQ(LastPath(), "public/environment");
  EXPECT_EQ(payload, std::optional<std::string>("STAGE"));
}

TEST_F(BackendInfoEndpoints, TheCurrentSeasonIsReadAsASeason) {
  Answer(HttpMethod::Get, "seasons/current",
         R"({"code":0,"strCode":null,"payload":{"id":"season_4","number":4,"startDate":1,"endDate":2,)"
         R"("information":{"name":"Spring","description":"d"}},"error":null})");
  std::optional<Model::SeasonResponse> season;
  SeasonsApi::GetCurrentSeason([&](const Model::VornResponse<Model::SeasonResponse>* r) { season = r->payload; },
                               nullptr);
  Finish();
  EXPECT_EQ(Last().method, HttpMethod::Get);
  EXPECT_EQ(LastPath(), "seasons/current");
  ASSERT_TRUE(season);
  EXPECT_EQ(season->id, std::optional<std::string>("season_4"));
  EXPECT_EQ(season->number, 4);
  EXPECT_EQ(season->endDate, 2);
}

TEST_F(BackendInfoEndpoints, AnUnreadableSeasonGivesAConnectionError) {
  // The body cannot be parsed, so the call has to end in the failure callback, exactly once, and
  // never in the success callback.
  Answer(HttpMethod::Get, "seasons/current", "not json");
  std::vector<BackendResponseCode> failures;
  SeasonsApi::GetCurrentSeason([](const Model::VornResponse<Model::SeasonResponse>*) { FAIL(); },
                               [&](BackendResponseCode code) { failures.push_back(code); });
  Finish();
  EXPECT_EQ(failures, std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
}

TEST_F(BackendInfoEndpoints, UserRewardsArePostedAndReadAndTheirFailureIsDropped) {
  // The numeric type 1 in the reply must be read as `RewardType::SEASON`.
  Answer(
      HttpMethod::Post, "users/self/rewards",
      R"({"code":0,"strCode":null,"payload":{"rewards":[{"type":1,"title":"T","items":[],"chests":[]}]},"error":null})");
  std::optional<UsersSelfApi::RewardsReply> reply;
  UsersSelfApi::ClaimUserRewards([&](const UsersSelfApi::RewardsReply* r) { reply = *r; });
  Finish();
  EXPECT_EQ(Last().method, HttpMethod::Post);
  EXPECT_EQ(LastPath(), "users/self/rewards");
  EXPECT_EQ(Last().body, "");
  EXPECT_EQ(Last().contentType, "application/json");
  ASSERT_TRUE(reply && reply->payload);
  ASSERT_EQ(reply->payload->rewards.size(), 1u);
  EXPECT_EQ(reply->payload->rewards[0].type, Model::RewardType::SEASON);
  EXPECT_EQ(reply->payload->rewards[0].title, std::optional<std::string>("T"));

  // Cleared first, since the earlier reply would otherwise hide a callback that wrongly ran. No
  // second answer is scripted, so the request gets a 404, and the method takes no failure callback
  // that could report it.
  reply.reset();
  UsersSelfApi::ClaimUserRewards([&](const UsersSelfApi::RewardsReply* r) { reply = *r; });
  Finish();
  EXPECT_FALSE(reply) << "the unscripted 404 reaches no callback";
}

TEST_F(BackendInfoEndpoints, AReferralCodeIsAPutWithOneEncodedParameter) {
  struct Case {
    std::string code;
    std::string path;
  };
  // Reserved characters must not change the shape of the query: a raw "&" would begin another
  // parameter and a raw "#" would cut off the rest as a fragment. For example, "x=1#y" becomes
  // "x%3D1%23y".
  const std::vector<Case> cases = {
      {"FRIEND42", "users/self/referral-code?referralCode=FRIEND42"},
      {"a b&c", "users/self/referral-code?referralCode=a%20b%26c"},
      {"x=1#y", "users/self/referral-code?referralCode=x%3D1%23y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // No reply is scripted, because only the request that was sent is checked.
    UsersSelfApi::SetReferralCode(c.code);
    Finish();
    EXPECT_EQ(Last().method, HttpMethod::Put);
    EXPECT_EQ(LastPath(), c.path);
    EXPECT_EQ(Last().body, "");
    EXPECT_EQ(Last().contentType, "application/json");
  }
}

}  // namespace
}  // namespace net
