// The id-token check of player requests over HTTP: only the user's current
// id token names it, on every route but those asked before the log-in; the
// missing-data mark is per account.
#include "backend/fbt_check.h"

#include <httplib.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/session_routes.h"
#include "core/errors/backend_response_code.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using nlohmann::json;

class FbtCheckTest : public ::testing::Test {
 protected:
  FbtCheckTest() { routes_.RequireIdTokens(); }

  static LoopbackBackendOptions Options(platform::FakeCloud& cloud) {
    LoopbackBackendOptions options;
    options.cloud = &cloud;
    return options;
  }
  // The answer's backend code; -1 when no envelope came.
  int Send(const std::string& method, const std::string& route, const std::optional<std::string>& fbt) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    httplib::Headers headers;
    if (fbt) headers.emplace("FBT", *fbt);
    const std::string path = "/api/" + route;
    httplib::Result result = method == "GET"   ? client.Get(path, headers)
                             : method == "PUT" ? client.Put(path, headers, "{}", "application/json")
                                               : client.Post(path, headers, "{}", "application/json");
    if (!result) return -1;
    const json envelope = json::parse(result->body, nullptr, false);
    const int code = envelope.is_object() ? envelope.value("code", -1) : -1;
    // A refusal is the backend's 401, with its code.
    if (code == Code(BackendResponseCode::UNAUTHORIZED) && result->status != 401) return -2;
    return code;
  }
  // A signed-in user with a player record; returns its current id token.
  std::string SignedIn(const std::string& uid, bool missingData) {
    cloud_.accounts.IssueCustomToken(uid);
    routes_.SetPlayer(uid, {{"m_Id", uid}});
    routes_.SetMissingData(uid, missingData);
    return cloud_.accounts.IssueIdToken(uid);
  }
  std::optional<bool> MissingData(const std::string& fbt) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    httplib::Result result = client.Get("/api/GetPlayerData", {{"FBT", fbt}});
    if (!result) return std::nullopt;
    const json envelope = json::parse(result->body, nullptr, false);
    return envelope.at("payload").at("m_MissingData").get<bool>();
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }

  platform::FakeCloud cloud_;
  LoopbackBackend backend_{Options(cloud_)};
  SessionRoutes routes_{backend_};
};

TEST_F(FbtCheckTest, OnlyTheCurrentIdTokenNamesTheUser) {
  const std::string old = SignedIn("uid-a", false);
  const std::string current = cloud_.accounts.IssueIdToken("uid-a");
  struct Case {
    const char* method;
    const char* route;
    std::optional<std::string> fbt;
    int code;
  };
  const Case cases[] = {
      {"GET", "GetPlayerData", current, Code(BackendResponseCode::SUCCESS)},
      {"GET", "GetPlayerData", old, Code(BackendResponseCode::UNAUTHORIZED)},
      {"GET", "GetPlayerData", std::nullopt, Code(BackendResponseCode::UNAUTHORIZED)},
      {"GET", "GetPlayerData", std::string("made-up"), Code(BackendResponseCode::UNAUTHORIZED)},
      {"GET", "users/self", old, Code(BackendResponseCode::UNAUTHORIZED)},
      {"GET", "users/self", current, Code(BackendResponseCode::SUCCESS)},
      {"PUT", "users/self/legal", std::nullopt, Code(BackendResponseCode::UNAUTHORIZED)},
      {"PUT", "users/self/legal", current, Code(BackendResponseCode::SUCCESS)},
      {"GET", "players/self/heroes", old, Code(BackendResponseCode::UNAUTHORIZED)},
      {"GET", "players/self/heroes", current, Code(BackendResponseCode::SUCCESS)},
      {"POST", "tournaments/current/players", std::nullopt, Code(BackendResponseCode::UNAUTHORIZED)},
      {"POST", "tournaments/current/players", current, Code(BackendResponseCode::SUCCESS)},
      {"GET", "tournaments/current/players/self", std::nullopt, Code(BackendResponseCode::UNAUTHORIZED)},
      {"POST", "matches/current/actions", std::nullopt, Code(BackendResponseCode::UNAUTHORIZED)},
      {"GET", "NewDay", std::nullopt, Code(BackendResponseCode::UNAUTHORIZED)},
      {"GET", "NewDay", current, Code(BackendResponseCode::SUCCESS)},
      {"GET", "tournaments/current", std::nullopt, Code(BackendResponseCode::UNAUTHORIZED)},
      {"GET", "tournaments/current", current, Code(BackendResponseCode::SUCCESS)},
      {"POST", "matches/queue/RAID_PVE", std::nullopt, Code(BackendResponseCode::UNAUTHORIZED)},
      // Asked before anyone signs in: no token needed.
      {"GET", "public/time", std::nullopt, Code(BackendResponseCode::SUCCESS)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Send(c.method, c.route, c.fbt), c.code) << c.method << " " << c.route;
  }
}

TEST_F(FbtCheckTest, EachAccountKeepsItsOwnMissingDataMark) {
  const std::string a = SignedIn("uid-a", true);
  const std::string b = SignedIn("uid-b", false);
  EXPECT_EQ(MissingData(a), std::optional<bool>(true));
  EXPECT_EQ(MissingData(b), std::optional<bool>(false));
}

TEST(FbtRoutes, EveryRouteButThoseBeforeTheLogInIsChecked) {
  for (const char* route : {"GetPlayerData",
                            "NewDay",
                            "users/self",
                            "users/self/legal",
                            "users/self/terms",
                            "players/self/heroes",
                            "tournaments/current",
                            "tournaments/current/players",
                            "tournaments/rewards",
                            "matches/current/actions",
                            "matches/queue/PVP",
                            "matches/queue/RAID_PVE",
                            "matches/queue/cancel",
                            "matches/FRIENDLY_PVP/join/X",
                            "matchmaking/PVP",
                            "matchmaking/TOURNAMENT",
                            "inventory/chests/claim",
                            "inventory/heroes/X/mint",
                            "inventory/skills/X/levelup",
                            "battlepass/current/quests/claim",
                            "battlepass/battlepass_0001/start",
                            "battlepass/battlepass_0001/end",
                            "quests/claim",
                            "shop/item/purchase",
                            "guild/list",
                            "publicity",
                            "authors",
                            ""}) {
    EXPECT_TRUE(IsPlayerRoute(route)) << route;
  }
  for (const char* route : {"public/time", "public/environment", "public/ip", "logs/first-launch", "auth/guest/login",
                            "auth/tolk/register", "oauth/authentications", "oauth/authentications/a1"}) {
    EXPECT_FALSE(IsPlayerRoute(route)) << route;
  }
}

}  // namespace
}  // namespace local_backend
