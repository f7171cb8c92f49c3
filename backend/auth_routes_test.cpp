/*
 * Drives the account routes over real HTTP on the loopback address and then compares the answers
 * with what the routes, the player store and the fake cloud hold. Each test gets its own cloud,
 * backend and stores, so user ids and accounts do not carry over. Requests of a signed-in player
 * carry an id token, which the tests get by redeeming the custom token of a log-in answer or by
 * asking the fake cloud for one.
 */
#include "backend/auth_routes.h"

#include <httplib.h>

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using nlohmann::json;

// The members are built in the order they are declared, and each needs the ones before it: the
// backend takes the cloud's address, the player store takes the backend, and the routes take both.
// Destruction runs the other way, so the routes go first.
class AuthRoutesTest : public ::testing::Test {
 protected:
  static LoopbackBackendOptions Options(platform::FakeCloud& cloud) {
    LoopbackBackendOptions options;
    options.cloud = &cloud;
    return options;
  }

  // The envelope of the answer; null when none came. `fbt` empty: no
  // "FBT" header.
  json Send(const std::string& method, const std::string& target, const json& body = nullptr,
            const std::string& fbt = "") {
    // Each call opens its own client, and the timeouts make a backend that does not answer fail
    // the test rather than hang it.
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    httplib::Headers headers;
    if (!fbt.empty()) headers.emplace("FBT", fbt);
    const std::string path = "/api/" + target;
    // A null body is sent as empty text, not as the word "null".
    const std::string text = body.is_null() ? "" : body.dump();
    httplib::Result result = method == "PUT" ? client.Put(path, headers, text, "application/json")
                                             : client.Post(path, headers, text, "application/json");
    // Parsing does not throw here. With no answer the result is null, and looking up "code" in it
    // gives null again, so the comparison fails without ending the test program.
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }

  // Redeems the custom token of a log-in answer as the client's cloud
  // stand-in would, and gives the id token its requests carry.
  std::string SignInWith(const json& answer) {
    // An answer whose token cannot be redeemed gives an empty string, and Send then leaves the
    // header out.
    const auto account = cloud_.accounts.RedeemCustomToken(answer["payload"]["authToken"].get<std::string>());
    if (!account) return {};
    return cloud_.accounts.IssueIdToken(account->userId);
  }

  platform::FakeCloud cloud_;
  LoopbackBackend backend_{Options(cloud_)};
  SessionRoutes players_{backend_};
  AuthRoutes routes_{backend_, players_};
};

TEST_F(AuthRoutesTest, AGuestDeviceIsUnknownUntilItRegistersAndThenLogsInAsItsUser) {
  const json device = {{"deviceId", "device-1"}};
  // The failed log-in must not create an account, or the registration that follows would be
  // refused as a duplicate.
  EXPECT_EQ(Send("POST", "auth/guest/login", device)["code"], Code(BackendResponseCode::USER_NOT_FOUND));

  const json registered = Send("POST", "auth/guest/register", device);
  ASSERT_EQ(registered["code"], 0);
  const std::string uid = registered["payload"]["userId"];
  EXPECT_EQ(registered["payload"]["user"]["id"], uid);
  EXPECT_EQ(routes_.GuestUser("device-1"), uid);
  // The token signs the cloud in as that user, who is no anonymous one.
  const auto account = cloud_.accounts.RedeemCustomToken(registered["payload"]["authToken"].get<std::string>());
  ASSERT_TRUE(account.has_value());
  EXPECT_EQ(account->userId, uid);
  EXPECT_FALSE(account->anonymous);
  // A new player: no licence accepted, no tutorial flag.
  const auto player = players_.Player(uid);
  ASSERT_TRUE(player.has_value());
  EXPECT_EQ((*player)["m_EULAVersion"], "");
  EXPECT_EQ((*player)["m_AccountFlags"], 0);

  const json again = Send("POST", "auth/guest/login", device);
  EXPECT_EQ(again["code"], 0);
  EXPECT_EQ(again["payload"]["userId"], uid);
  EXPECT_EQ(Send("POST", "auth/guest/register", device)["code"], Code(BackendResponseCode::USER_ALREADY_EXISTS));
  // The body is a valid object but names no device, which is a bad request and not an unknown
  // user.
  EXPECT_EQ(Send("POST", "auth/guest/login", json::object())["code"], Code(BackendResponseCode::BAD_REQUEST));
}

TEST_F(AuthRoutesTest, AGivenPlayerDocumentBecomesTheDevicesGuestAccount) {
  // The document brings its own "m_Id", so the routes keep "p2" there; the returned user id is the
  // key of the account and need not equal it.
  const std::string uid = routes_.SetGuestPlayer("device-2", {{"m_Id", "p2"}, {"m_AccountFlags", 7}});
  const json answer = Send("POST", "auth/guest/login", {{"deviceId", "device-2"}});
  ASSERT_EQ(answer["code"], 0);
  EXPECT_EQ(answer["payload"]["userId"], uid);
  EXPECT_EQ((*players_.Player(uid))["m_AccountFlags"], 7);
  // Given again, the same account takes the new document.
  EXPECT_EQ(routes_.SetGuestPlayer("device-2", {{"m_Id", "p2"}}), uid);
}

TEST_F(AuthRoutesTest, ATolkAccountRegistersOnceAndThenLogsIn) {
  // This check replaces the default, under which "forged" would itself count as the name of a Tolk
  // account.
  routes_.SetTolkTokenCheck([](std::string_view token) -> std::optional<std::string> {
    if (token == "tolk-token-ana") return "ana";
    return std::nullopt;
  });
  const json token = {{"token", "tolk-token-ana"}};
  // A token that proves nothing is refused as UNAUTHORIZED, while a proven account that has not
  // registered gets USER_NOT_FOUND.
  EXPECT_EQ(Send("POST", "auth/tolk/login", {{"token", "forged"}})["code"], Code(BackendResponseCode::UNAUTHORIZED));
  EXPECT_EQ(Send("POST", "auth/tolk/login", token)["code"], Code(BackendResponseCode::USER_NOT_FOUND));

  const json registration = {{"username", nullptr},   {"token", "tolk-token-ana"}, {"birthYear", nullptr},
                             {"birthMonth", nullptr}, {"birthDay", nullptr},       {"country", nullptr},
                             {"eulaAccepted", false}};
  const json registered = Send("POST", "auth/tolk/register", registration);
  ASSERT_EQ(registered["code"], 0);
  const std::string uid = registered["payload"]["user"]["id"];
  EXPECT_EQ(routes_.TolkUser("ana"), uid);
  EXPECT_EQ((*players_.Player(uid))["m_TolkId"], "ana");
  const auto stored = routes_.TolkRegistration(uid);
  ASSERT_TRUE(stored.has_value());
  // The rest of the registration body is kept, as the next check shows with "eulaAccepted".
  EXPECT_FALSE(stored->contains("token"));
  EXPECT_EQ((*stored)["eulaAccepted"], false);

  // The second registration sends the very same body, so the refusal can only come from the
  // account that now exists.
  EXPECT_EQ(Send("POST", "auth/tolk/register", registration)["code"], Code(BackendResponseCode::USER_ALREADY_EXISTS));
  EXPECT_EQ(Send("POST", "auth/tolk/login", token)["payload"]["userId"], uid);
}

TEST_F(AuthRoutesTest, LinksNeedTheSignedInUsersCurrentIdToken) {
  const json registered = Send("POST", "auth/guest/register", {{"deviceId", "device-3"}});
  const std::string uid = registered["payload"]["userId"];
  // The order of these two lines matters: issuing the second id token makes the first one out of
  // date, which gives the test a token that was once current.
  const std::string old = SignInWith(registered);
  const std::string fbt = cloud_.accounts.IssueIdToken(uid);

  const json link = {{"token", "steam-ticket"}};
  EXPECT_EQ(Send("POST", "auth/steam/link", link)["code"], Code(BackendResponseCode::UNAUTHORIZED));
  EXPECT_EQ(Send("POST", "auth/steam/link", link, old)["code"], Code(BackendResponseCode::UNAUTHORIZED));
  for (const char* kind : {"steam", "elixir", "playstation"}) {
    EXPECT_EQ(Send("POST", std::string("auth/") + kind + "/link", {{"token", std::string(kind) + "-t"}}, fbt)["code"],
              0)
        << kind;
  }
  // The request is refused before anything is written, so the link made in the loop stays and the
  // count below still holds.
  EXPECT_EQ(Send("POST", "auth/elixir/link", json::object(), fbt)["code"], Code(BackendResponseCode::BAD_REQUEST));

  // No check is set in this test, so the token "bea" proves the Tolk account "bea".
  EXPECT_EQ(Send("POST", "auth/tolk/link", {{"token", "bea"}}, fbt)["code"], 0);
  EXPECT_EQ(routes_.TolkUser("bea"), uid);
  EXPECT_EQ((*players_.Player(uid))["m_TolkId"], "bea");
  const auto links = routes_.Links(uid);
  // Three links from the loop and the Tolk one make four.
  EXPECT_EQ(links.size(), 4u);
  EXPECT_EQ(links.at("playstation"), "playstation-t");

  // A Tolk account of another game account cannot be linked here.
  const json other = Send("POST", "auth/guest/register", {{"deviceId", "device-4"}});
  // The second guest is properly signed in, so the refusal is about the Tolk account and not about
  // the token.
  const std::string otherFbt = SignInWith(other);
  EXPECT_EQ(Send("POST", "auth/tolk/link", {{"token", "bea"}}, otherFbt)["code"],
            Code(BackendResponseCode::USER_ALREADY_LINKED_TOLK));
}

TEST_F(AuthRoutesTest, PendingRewardsAreClaimedOnceAndTheReferralCodeIsDecoded) {
  const json registered = Send("POST", "auth/guest/register", {{"deviceId", "device-5"}});
  const std::string uid = registered["payload"]["userId"];
  const std::string fbt = SignInWith(registered);

  // A claim with nothing pending succeeds with an empty list, and it is the first of the three
  // claims counted below.
  const json none = Send("POST", "users/self/rewards", nullptr, fbt);
  EXPECT_EQ(none["code"], 0);
  EXPECT_EQ(none["payload"]["rewards"], json::array());

  const json rewards = {{{"type", 1}, {"title", "T"}, {"items", json::array()}}};
  routes_.SetPendingRewards(uid, rewards);
  EXPECT_EQ(Send("POST", "users/self/rewards", nullptr, fbt)["payload"]["rewards"], rewards);
  // The claim before this one took the whole list.
  EXPECT_EQ(Send("POST", "users/self/rewards", nullptr, fbt)["payload"]["rewards"], json::array());
  // One claim before the rewards were set, one that got them and one after.
  EXPECT_EQ(routes_.RewardClaims(uid), 3u);
  EXPECT_EQ(Send("POST", "users/self/rewards")["code"], Code(BackendResponseCode::UNAUTHORIZED));

  // The escapes stand for '&' and '='. If the query were decoded before it is split, the value
  // would be cut to "a".
  EXPECT_EQ(Send("PUT", "users/self/referral-code?referralCode=a%26b%3Dc", nullptr, fbt)["code"], 0);
  EXPECT_EQ(routes_.ReferralCode(uid), "a&b=c");
  EXPECT_EQ(Send("PUT", "users/self/referral-code?referralCode=", nullptr, fbt)["code"],
            Code(BackendResponseCode::BAD_REQUEST));
  // The escape lacks its second digit, so no value comes out and the answer is the same as for a
  // missing code.
  EXPECT_EQ(Send("PUT", "users/self/referral-code?referralCode=%4", nullptr, fbt)["code"],
            Code(BackendResponseCode::BAD_REQUEST));
  // Neither refused request has overwritten the code stored first.
  EXPECT_EQ(routes_.ReferralCode(uid), "a&b=c");
}

}  // namespace
}  // namespace local_backend
