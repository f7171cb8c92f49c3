// The road's claims over HTTP, as the player store keeps them: a claim is
// granted once, when the season's best trophies reach it.
#include "backend/progression_routes.h"

#include <httplib.h>

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session_routes.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr const char* kRoadUser = "uid-road";

// The season's best of 420 lies between the rewards at 350 and 450, so the first two can be
// claimed and the last cannot.
class RoadClaimsTest : public ::testing::Test {
 protected:
  RoadClaimsTest() {
    players_.SignIn(kRoadUser);
    players_.SetPlayer(kRoadUser, {{"m_SoftCurrency", 10}, {"m_StatsSeason", {{"m_PVPMaxTrophies", 420}}}});
    road_.Grant(50, json::array({{{"elo", 50}, {"itemType", 3}, {"amount", 200}, {"id", "SOFT"}}}));
    road_.Grant(350, json::array({{{"elo", 350}, {"itemType", 5}, {"amount", 1}, {"id", "chest_0001"}}}));
    road_.Grant(450, json::array({{{"elo", 450}, {"itemType", 2}, {"amount", 20}, {"id", "HARD"}}}));
    road_.ClaimFor(players_, "battlepass_0001");
  }
  // No token is sent, so the claim counts on the signed-in user being the caller. A failed
  // connection gives null, which holds no code to match.
  json Claim(int elo) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    httplib::Result result = client.Get(std::string("/api/") + ProgressionRoutes::kRoute + std::to_string(elo));
    return result ? json::parse(result->body, nullptr, false) : json();
  }

  platform::FakeCloud cloud_;
  // The options are filled in by a lambda called on the spot, because the backend needs its cloud
  // at construction. `cloud_` is declared first for that reason.
  LoopbackBackend backend_{[this] {
    LoopbackBackendOptions options;
    options.cloud = &cloud_;
    return options;
  }()};
  SessionRoutes players_{backend_};
  ProgressionRoutes road_{backend_};
};

TEST_F(RoadClaimsTest, AReachedRewardIsGrantedOnceAndInOrder) {
  struct Case {
    const char* name;
    int elo;
    BackendResponseCode code;
    int soft;  // the balance after it
  };
  // The order is part of the test: the last case asks for 50 after 350 was claimed. The value 100
  // is refused for having no rewards, although 420 trophies reach it.
  const Case cases[] = {
      {"above the season's best", 450, BackendResponseCode::BAD_REQUEST, 10},
      {"a value with no reward", 100, BackendResponseCode::BAD_REQUEST, 10},
      {"the first reward", 50, BackendResponseCode::SUCCESS, 210},
      {"the same again", 50, BackendResponseCode::BAD_REQUEST, 210},
      {"the next one", 350, BackendResponseCode::SUCCESS, 210},
      {"one behind the last claimed", 50, BackendResponseCode::BAD_REQUEST, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json answer = Claim(c.elo);
    EXPECT_EQ(answer["code"], static_cast<int>(c.code)) << answer.dump();
    if (c.code == BackendResponseCode::SUCCESS) {
      EXPECT_EQ(answer["payload"][0]["elo"], c.elo);
    }
    // Only the soft reward moves this balance, 10 + 200 = 210; the chest at 350 leaves it alone.
    // The default of -1 tells a missing balance from a zero one.
    EXPECT_EQ(players_.Player(kRoadUser)->value("m_SoftCurrency", -1), c.soft);
  }
  const json player = *players_.Player(kRoadUser);
  EXPECT_EQ(player["m_LastProgressionReward"], 350);
  ASSERT_EQ(player["m_Chests"].size(), 1u);
  EXPECT_EQ(player["m_Chests"][0]["m_ChestId"], "chest_0001");
  // The refused claim of 450 must not have granted its crystals.
  EXPECT_FALSE(player.contains("m_HardCurrency"));
}

}  // namespace
}  // namespace local_backend
