#include "backend/avatar_routes.h"

#include <httplib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace local_backend {
namespace {

using nlohmann::json;

class AvatarRoutesTest : public ::testing::Test {
 protected:
  struct Answer {
    int status = 0;
    json body;
  };

  Answer Send(const std::string& method, const std::string& body) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const std::string path = "/api/players/self/avatars";
    httplib::Result result =
        method == "PUT" ? client.Put(path, body, "application/json") : client.Post(path, body, "application/json");
    if (!result) return {};
    return {result->status, json::parse(result->body, nullptr, false)};
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }

  LoopbackBackend backend_;
  AvatarRoutes routes_{backend_};
};

TEST_F(AvatarRoutesTest, ASaveIsKeptAndAClaimGrantsTheAvatarAsked) {
  const Answer saved = Send("PUT", R"({"avatarId": "avatar_0002"})");
  EXPECT_EQ(saved.status, 200);
  EXPECT_EQ(saved.body.value("code", -1), Code(BackendResponseCode::SUCCESS));
  const Answer claimed = Send("POST", R"({"avatarId": "avatar_0015"})");
  EXPECT_EQ(claimed.body.value("code", -1), Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(claimed.body["payload"], (json{{"avatarId", "avatar_0015"}}));
  EXPECT_EQ(routes_.Saved(), std::vector<std::string>{"avatar_0002"});
  EXPECT_EQ(routes_.Granted(), std::vector<std::string>{"avatar_0015"});
}

TEST_F(AvatarRoutesTest, AClaimMayGrantAnotherAvatar) {
  routes_.GrantInstead("avatar_0015", "avatar_0016");
  EXPECT_EQ(Send("POST", R"({"avatarId": "avatar_0015"})").body["payload"], (json{{"avatarId", "avatar_0016"}}));
  EXPECT_EQ(Send("POST", R"({"avatarId": "avatar_0001"})").body["payload"], (json{{"avatarId", "avatar_0001"}}));
  EXPECT_EQ(routes_.Granted(), (std::vector<std::string>{"avatar_0016", "avatar_0001"}));
}

TEST_F(AvatarRoutesTest, ABodyWithoutATextAvatarIdIsRefused) {
  for (const char* method : {"PUT", "POST"}) {
    for (const char* body : {"{}", R"({"avatarId": 15})", "[]"}) {
      const Answer answer = Send(method, body);
      EXPECT_EQ(answer.status, 400) << method << " " << body;
      EXPECT_EQ(answer.body.value("code", -1), Code(BackendResponseCode::BAD_REQUEST)) << method << " " << body;
    }
  }
  EXPECT_TRUE(routes_.Saved().empty());
  EXPECT_TRUE(routes_.Granted().empty());
}

TEST_F(AvatarRoutesTest, AScriptedAnswerTakesTheNextRequestOfItsMethodOnly) {
  routes_.ScriptNext("POST", ScriptedReply::Code(BackendResponseCode::BAD_REQUEST));
  routes_.ScriptNext("PUT", ScriptedReply::HttpStatus(503));
  EXPECT_EQ(Send("POST", R"({"avatarId": "avatar_0015"})").body.value("code", -1),
            Code(BackendResponseCode::BAD_REQUEST));
  EXPECT_EQ(Send("PUT", R"({"avatarId": "avatar_0002"})").status, 503);
  EXPECT_EQ(Send("PUT", R"({"avatarId": "avatar_0001"})").status, 200);
  EXPECT_EQ(Send("POST", R"({"avatarId": "avatar_0015"})").status, 200);
  EXPECT_EQ(routes_.Saved(), std::vector<std::string>{"avatar_0001"});
  EXPECT_EQ(routes_.Granted(), std::vector<std::string>{"avatar_0015"});
}

}  // namespace
}  // namespace local_backend
