/*
 * Sends username changes over HTTP to a loopback backend and compares the replies with the names
 * UsernameRoutes kept. Each test gets a fresh fixture, so the list of names starts empty.
 */
#include "backend/username_routes.h"

#include <httplib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace local_backend {
namespace {

using nlohmann::json;

class UsernameRoutesTest : public ::testing::Test {
 protected:
  struct Answer {
    int status = 0;
    json body;
  };

  Answer Put(const std::string& body) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    httplib::Result result = client.Put("/api/users/self/username", body, "application/json");
    // No HTTP reply at all leaves status 0, which no test expects.
    if (!result) return {};
    return {result->status, json::parse(result->body, nullptr, false)};
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }

  // Declared before routes_, which refers to it and must be destroyed first.
  LoopbackBackend backend_;
  UsernameRoutes routes_{backend_};
};

TEST_F(UsernameRoutesTest, AChangeIsTakenAndKeptInOrder) {
  for (const char* name : {"First", "Second"}) {
    const Answer answer = Put(json{{"username", name}}.dump());
    EXPECT_EQ(answer.status, 200) << name;
    EXPECT_EQ(answer.body.value("code", -1), Code(BackendResponseCode::SUCCESS)) << name;
  }
  EXPECT_EQ(routes_.Taken(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(UsernameRoutesTest, ABodyWithoutATextUsernameIsRefused) {
  // In turn: no key, a number instead of text, a different key, and an array instead of an object.
  for (const char* body : {"{}", R"({"username": 7})", R"({"name": "x"})", "[]"}) {
    const Answer answer = Put(body);
    EXPECT_EQ(answer.status, 400) << body;
    EXPECT_EQ(answer.body.value("code", -1), Code(BackendResponseCode::BAD_REQUEST)) << body;
  }
  EXPECT_TRUE(routes_.Taken().empty());
}

TEST_F(UsernameRoutesTest, AScriptedAnswerTakesTheNextChangeOnly) {
  routes_.ScriptNext(ScriptedReply::Code(BackendResponseCode::USERNAME_USED));
  EXPECT_EQ(Put(R"({"username": "Taken"})").body.value("code", -1), Code(BackendResponseCode::USERNAME_USED));
  // The earlier script was used up by the change before, so this one applies to the next.
  routes_.ScriptNext(ScriptedReply::HttpStatus(503));
  EXPECT_EQ(Put(R"({"username": "Down"})").status, 503);
  EXPECT_EQ(Put(R"({"username": "Free"})").status, 200);
  // Neither scripted change was kept, not even the one refused by its code alone.
  EXPECT_EQ(routes_.Taken(), (std::vector<std::string>{"Free"}));
}

}  // namespace
}  // namespace local_backend
