#include "backend/identity_routes.h"

#include <httplib.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr const char* kProdKey = "prod-key-1234567890";
constexpr const char* kSandboxKey = "sandbox-key-0987654321";

struct Answer {
  int status = 0;
  json body;
};

class IdentityRoutesTest : public ::testing::Test {
 protected:
  Answer Send(const std::string& method, const std::string& route, httplib::Headers headers,
              BackendService service = BackendService::Identity) {
    httplib::Client client("127.0.0.1", backend_.Port(service));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const std::string path = "/api/" + route;
    httplib::Result result = method == "GET"   ? client.Get(path, headers)
                             : method == "PUT" ? client.Put(path, headers, "", "application/json")
                                               : client.Post(path, headers, "", "application/json");
    if (!result) return {};
    return {result->status, json::parse(result->body, nullptr, false)};
  }
  Answer Create(const std::string& key = kProdKey) {
    return Send("POST", IdentityRoutes::kAuthenticationsRoute, {{"X-API-KEY", key}});
  }
  Answer Status(const std::string& id, const std::string& key = kProdKey) {
    return Send("GET", std::string(IdentityRoutes::kAuthenticationsRoute) + "/" + id, {{"X-API-KEY", key}});
  }

  LoopbackBackend backend_;
  IdentityRoutes routes_{backend_, {kProdKey, kSandboxKey}};
};

TEST_F(IdentityRoutesTest, OnlyTheKeyOfTheBackendsTargetOpensTheLogInRoutes) {
  struct Case {
    BackendTarget target;
    std::string key;
    int status;
  };
  const std::vector<Case> cases = {{BackendTarget::PROD, kProdKey, 201},
                                   {BackendTarget::PROD, kSandboxKey, 401},
                                   {BackendTarget::DEV, kSandboxKey, 201},
                                   {BackendTarget::DEV, kProdKey, 401},
                                   {BackendTarget::PROD, "", 401}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(BackendTargetName(c.target)) + " " + c.key);
    backend_.SetTarget(c.target);
    const Answer created = Create(c.key);
    EXPECT_EQ(created.status, c.status);
    EXPECT_EQ(created.body["statusCode"], c.status);
  }
  EXPECT_EQ(routes_.AttemptIds().size(), 2U);
  const std::string id = routes_.AttemptIds()[0];
  backend_.SetTarget(BackendTarget::PROD);
  EXPECT_EQ(Status(id, "wrong").status, 401);
  EXPECT_EQ(routes_.StatusRequests(id), 0U);
  EXPECT_EQ(Status(id).status, 200);
  EXPECT_EQ(Status("no-such-attempt").status, 404);
  EXPECT_EQ(
      Send("POST", IdentityRoutes::kAuthenticationsRoute, {{"X-API-KEY", kProdKey}}, BackendService::Validator).status,
      404)
      << "the platform plays on its own listener only";
}

TEST_F(IdentityRoutesTest, AttemptsAnswerPendingExpiredOrTheUsersSealedToken) {
  const Answer created = Create();
  ASSERT_EQ(created.status, 201);
  const json payload = created.body["payload"];
  EXPECT_EQ(payload["status"], "PENDING");
  const std::string id = payload["id"];
  const std::string key = payload["key"];
  EXPECT_EQ(routes_.AttemptKey(id), key);

  EXPECT_EQ(Status(id).body["payload"]["status"], "PENDING");
  routes_.ExpireAttempts();
  EXPECT_EQ(Status(id).body["payload"]["status"], "EXPIRED");
  routes_.CompleteAttemptAs("alice");
  const json done = Status(id).body["payload"];
  EXPECT_EQ(done["status"], "SUCCESS");
  EXPECT_EQ(routes_.StatusRequests(id), 3U);

  // The layout: salt text, nonce, cipher text, tag, under PBKDF2 of the
  // attempt's key over the salt.
  const auto layout = platform::Base64Decode(done["authToken"].get<std::string>());
  ASSERT_TRUE(layout.Ok());
  const platform::Bytes& bytes = layout.Value();
  ASSERT_GE(bytes.size(), 44U);
  const platform::ByteView all(bytes);
  const auto derived = platform::Pbkdf2HmacSha256(platform::AsBytes(key), all.subspan(0, 16), 100000, 32);
  const auto plain = platform::AesGcmDecrypt(derived.Value(), all.subspan(16, 12), all.subspan(28, bytes.size() - 44),
                                             all.subspan(bytes.size() - 16));
  ASSERT_TRUE(plain.Ok());
  const std::string token = platform::AsText(plain.Value());
  EXPECT_EQ(token, routes_.TolkTokenOf("alice"));
  EXPECT_EQ(routes_.UserOfToken(token), std::string("alice"));
  EXPECT_NE(routes_.TolkTokenOf("bob"), token);
}

// The page a player completes is the one their browser has open: with none
// open nothing is completed, and an attempt made later stays pending until
// its own page is done.
TEST_F(IdentityRoutesTest, ThePageCompletesOnlyTheAttemptThatIsOpen) {
  EXPECT_EQ(routes_.CompletePendingAttemptAs("mallory"), std::optional<std::string>("no sign-in page is open"));
  const std::string first = Create().body["payload"]["id"];
  EXPECT_EQ(Status(first).body["payload"]["status"], "PENDING") << "made after a page done with none open";

  EXPECT_EQ(routes_.CompletePendingAttemptAs("alice"), std::nullopt);
  const json done = Status(first).body["payload"];
  EXPECT_EQ(done["status"], "SUCCESS");
  EXPECT_TRUE(done.contains("authToken"));
  // Done once: the page is closed, and the next attempt is a page of its own.
  EXPECT_EQ(routes_.CompletePendingAttemptAs("alice"), std::optional<std::string>("no sign-in page is open"));
  const std::string second = Create().body["payload"]["id"];
  EXPECT_EQ(Status(second).body["payload"]["status"], "PENDING");
  EXPECT_EQ(Status(first).body["payload"]["status"], "SUCCESS") << "the first stays as its user did it";
  EXPECT_EQ(routes_.CompletePendingAttemptAs("bob"), std::nullopt);
  EXPECT_EQ(Status(second).body["payload"]["status"], "SUCCESS");
  // An expired attempt's page is gone.
  const std::string third = Create().body["payload"]["id"];
  routes_.ExpireAttempts();
  EXPECT_EQ(routes_.CompletePendingAttemptAs("carol"), std::optional<std::string>("no sign-in page is open"));
  EXPECT_EQ(Status(third).body["payload"]["status"], "EXPIRED");
}

TEST_F(IdentityRoutesTest, TheTermsAreAcceptedForTheBearerOfAnIssuedToken) {
  const std::string token = routes_.TolkTokenOf("carol");
  EXPECT_EQ(Send("PUT", IdentityRoutes::kTermsRoute, {}).status, 401);
  EXPECT_EQ(Send("PUT", IdentityRoutes::kTermsRoute, {{"Authorization", "Bearer not-a-token"}}).status, 401);
  EXPECT_EQ(Send("PUT", IdentityRoutes::kTermsRoute, {{"Authorization", token}}).status, 401);
  EXPECT_FALSE(routes_.AcceptedTerms("carol"));
  EXPECT_EQ(Send("PUT", IdentityRoutes::kTermsRoute, {{"Authorization", "Bearer " + token}}).status, 200);
  EXPECT_TRUE(routes_.AcceptedTerms("carol"));
  EXPECT_FALSE(routes_.AcceptedTerms("dave"));
}

}  // namespace
}  // namespace local_backend
