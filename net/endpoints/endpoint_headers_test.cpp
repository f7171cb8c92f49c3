// Which headers the endpoint groups send, against the local backend
// over loopback: the bearer token of the terms acceptance lives only for its
// own request, the identity token travels only on identity PUTs, and the
// disconnect notice carries the session header alone. No secret reaches a
// log.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/backend_command.h"
#include "core/text_ids/text_id_lookup.h"
#include "model/replies/vorn_response.h"
#include "net/endpoints/auth_api.h"
#include "net/endpoints/users_self_api.h"
#include "net/rest/rest_client_helper.h"
#include "net/rest/rest_transport.h"
#include "net/testing/backend_fixture.h"

namespace net {
namespace {

using local_backend::BackendService;
using local_backend::LoggedRequest;
using local_backend::ScriptedReply;

// Adds two helpers to the shared backend fixture: the licence text to compare failures with, and a
// look at the headers the REST client would put on its next request.
class EndpointHeaders : public net_testing::BackendEndpointTest {
 protected:
  // The licence error text of the current language.
  static std::string EulaError() { return core::ReadTextId("INFO/TID_INFO_EULA_ERROR_ACCEPT"); }

  // Reads the transport's state directly, so a test can check a header between two calls without
  // sending anything.
  bool HasDefaultHeader(const std::string& name) {
    return harness_->Facility<RestTransport>().DefaultHeaders().count(name) != 0;
  }
};

TEST_F(EndpointHeaders, TheBearerTokenOfTheTermsReachesOnlyItsOwnRequest) {
  backend_.Always("PUT", "users/self/terms", ScriptedReply::Identity(200));
  backend_.Always("GET", "users/self", ScriptedReply::Success());
  bool accepted = false;
  // The failure callback calls FAIL(), so a wrong outcome stops here by name and not only through
  // `accepted` staying false.
  AuthApi::AcceptTerms(
      "access-1", [&](const TolkResponse<>*) { accepted = true; },
      [](BackendResponseCode, const std::string&) { FAIL(); });
  // Checked before Settle() on purpose: the header has to be gone when AcceptTerms returns, not
  // merely when the answer arrives. A header removed in the callback would leak into calls made in
  // between.
  EXPECT_FALSE(HasDefaultHeader("Authorization")) << "removed as soon as the call returns";
  // Sent straight after the terms request, with no wait between the two. If the bearer token were
  // still a default header, this GET would carry it, and the last check of the test would fail.
  RestClientHelper::Get<Model::VornResponse<>>("users/self", nullptr, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(accepted);

  const LoggedRequest terms = backend_.RequestsTo("users/self/terms").at(0);
  EXPECT_EQ(terms.listener, BackendService::Identity);
  EXPECT_EQ(terms.method, "PUT");
  EXPECT_EQ(terms.body, "");
  // The comparison sits inside EXPECT_TRUE, so a failure prints the expression alone; EXPECT_EQ
  // would print both header values, tokens included.
  EXPECT_TRUE(terms.Header("Authorization") == std::optional<std::string>("Bearer access-1"));
  EXPECT_TRUE(terms.Header("X-Humanity-Token") == std::optional<std::string>(net_testing::kProductionToken));
  EXPECT_FALSE(backend_.RequestsTo("users/self").at(0).Header("Authorization").has_value());
}

TEST_F(EndpointHeaders, EveryFailureOfTheTermsIsAnInternalErrorWithTheLicenceText) {
  struct Case {
    std::string name;
    ScriptedReply reply;
  };
  // Four different ways to fail: two HTTP statuses, a body that does not parse, and an error
  // reported by the identity reply. The caller must not be able to tell them apart, as each ends
  // in the same code and text.
  const std::vector<Case> cases = {
      {"unauthorised", ScriptedReply::HttpStatus(401)},
      {"server error", ScriptedReply::HttpStatus(500)},
      {"not json", ScriptedReply::NotJson()},
      {"identity error status", ScriptedReply::Identity(403, nullptr, 403)},
  };
  // Guards the text comparison below: if the text id gave an empty string, a failure without any
  // text would match it and the test would prove nothing.
  ASSERT_FALSE(EulaError().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted for one request, so each case uses up its own reply and leaves none behind for the
    // next.
    backend_.Once("PUT", "users/self/terms", c.reply);
    std::vector<std::pair<BackendResponseCode, std::string>> failures;
    AuthApi::AcceptTerms(
        "access-2", [](const TolkResponse<>*) { FAIL(); },
        [&](BackendResponseCode code, const std::string& text) { failures.emplace_back(code, text); });
    EXPECT_FALSE(HasDefaultHeader("Authorization"));
    ASSERT_TRUE(Settle());
    // One entry exactly: an empty list would make the index below invalid, and two entries would
    // mean the failure was reported twice.
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].first, BackendResponseCode::INTERNAL_ERROR);
    EXPECT_EQ(failures[0].second, EulaError());
  }
}

TEST_F(EndpointHeaders, ARefusedTermsAcceptanceIsAnInternalErrorToo) {
  // With the listener closed the request gets no HTTP answer at all, a path the scripted cases
  // cannot reach. The bearer token must be dropped here too.
  backend_.Close(BackendService::Identity);
  std::vector<BackendResponseCode> refused;
  AuthApi::AcceptTerms("access-3", nullptr,
                       [&](BackendResponseCode code, const std::string&) { refused.push_back(code); });
  ASSERT_TRUE(Settle());
  // Comparing the whole list checks the code and also that the callback ran once.
  EXPECT_EQ(refused, std::vector<BackendResponseCode>{BackendResponseCode::INTERNAL_ERROR});
  EXPECT_FALSE(HasDefaultHeader("Authorization"));
}

TEST_F(EndpointHeaders, TheIdentityTokenTravelsOnlyOnIdentityPuts) {
  using Envelope = Model::VornResponse<>;
  RestClientHelper::Get<Envelope>("a", nullptr, nullptr);
  RestClientHelper::Post<Envelope>("b", nullptr, nullptr);
  RestClientHelper::Put<Envelope>("c", nullptr, nullptr);
  RestClientHelper::TriggerPvpMatchmaking();
  RestClientHelper::IdentityPut<Envelope>("d", nullptr, nullptr);
  // Five calls were made above, so five requests are awaited at the backend.
  // TriggerPvpMatchmaking() takes no callback here, which leaves the arrival count as the thing to
  // wait for.
  ASSERT_TRUE(Until([&] { return backend_.Requests().size() == 5; }));
  ASSERT_TRUE(Settle());
  for (const LoggedRequest& request : backend_.Requests()) {
    SCOPED_TRACE(request.target);
    // Works in both directions: the token must be present on route "d" and absent on the other
    // four, so a lost token fails as surely as a leaked one.
    EXPECT_EQ(request.Header("X-Humanity-Token").has_value(), request.Route() == "d");
  }
}

TEST_F(EndpointHeaders, DisconnectSendsNothingBeforeLogIn) {
  // Sets a header other than FBT, so the client does have default headers; only the session is
  // absent, and that alone must hold the notice back.
  RestClientHelper::SetDefaultHeader("Build", "1.2.3");
  UsersSelfApi::Disconnect();
  // The wait comes before the empty check, which could otherwise pass while a request was still on
  // its way.
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(backend_.Requests().empty());
}

TEST_F(EndpointHeaders, DisconnectPostsWithTheSessionHeaderAlone) {
  // Three default headers are set and only FBT may arrive. The other two are there to show that
  // the notice picks its header and does not copy the whole set.
  RestClientHelper::SetDefaultHeader("FBT", "session-77");
  RestClientHelper::SetDefaultHeader("Build", "1.2.3");
  RestClientHelper::SetDefaultHeader("X-Vorn-Secret", net_testing::kBackendSecret);
  UsersSelfApi::Disconnect();
  ASSERT_TRUE(Until([&] { return backend_.Requests().size() == 1; }));
  ASSERT_TRUE(Settle());
  const LoggedRequest sent = backend_.Requests().at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/api/users/self/disconnect");
  EXPECT_EQ(sent.listener, BackendService::Validator);
  EXPECT_EQ(sent.body, "");
  EXPECT_TRUE(sent.Header("FBT") == std::optional<std::string>("session-77"));
  for (const char* other : {"Build", "X-Vorn-Secret", "Authorization", "X-Humanity-Token"}) {
    EXPECT_FALSE(sent.Header(other).has_value()) << other << " is a default header of the REST client only";
  }
}

TEST_F(EndpointHeaders, NoSecretOfTheseRequestsReachesALog) {
  // Long, distinctive values, so that a match in a log line cannot be chance.
  const std::string fbt = "fbt-disconnect-TOKEN-5e4d3c2b1a";
  const std::string access = "identity-ACCESS-TOKEN-0f9e8d7c";
  RestClientHelper::SetDefaultHeader("FBT", fbt);
  RestClientHelper::SetDefaultHeader("X-Vorn-Secret", net_testing::kBackendSecret);
  // Both routes answer with errors, because failing requests are the ones that write error lines,
  // where a secret could slip in.
  backend_.Always("PUT", "users/self/terms", ScriptedReply::HttpStatus(401));
  backend_.Always("POST", "users/self/disconnect", ScriptedReply::HttpStatus(500));
  int failures = 0;
  AuthApi::AcceptTerms(access, nullptr, [&](BackendResponseCode, const std::string&) { ++failures; });
  // Switching the target between the two calls makes one run send both identity tokens, production
  // first and then non-production.
  target_.target = BackendTarget::STAGE;
  AuthApi::AcceptTerms(access, nullptr, [&](BackendResponseCode, const std::string&) { ++failures; });
  UsersSelfApi::Disconnect();
  // Two terms requests and one disconnect make three. Disconnect() reports no result, so its
  // arrival shows only in the request count.
  ASSERT_TRUE(Until([&] { return failures == 2 && backend_.Requests().size() == 3; }));
  ASSERT_TRUE(Settle());

  std::vector<std::string> printed;
  for (const LoggedRequest& request : backend_.Requests()) printed.push_back(local_backend::RequestLine(request));
  // A multiset ignores the order of arrival but still counts duplicates: the same token sent twice
  // would not equal the expected pair.
  std::multiset<std::string> tokens;
  for (const LoggedRequest& terms : backend_.RequestsTo("users/self/terms")) {
    tokens.insert(terms.Header("X-Humanity-Token").value_or(""));
  }
  EXPECT_TRUE((tokens == std::multiset<std::string>{net_testing::kProductionToken, net_testing::kNonProductionToken}))
      << "both identity tokens were sent";
  const std::vector<std::string> secrets = {net_testing::kBackendSecret, net_testing::kProductionToken,
                                            net_testing::kNonProductionToken, fbt, access};
  const std::vector<std::string> errors = net_testing::ErrorLines(harness_);
  // Two failed terms requests should leave at least two error lines. Without this check the search
  // below could pass by looking through an empty list.
  EXPECT_GE(errors.size(), 2U);
  for (std::size_t i = 0; i < secrets.size(); ++i) {
    // Names the secret by its index, so the trace of a failing run does not print the value
    // itself.
    SCOPED_TRACE("secret " + std::to_string(i));
    EXPECT_FALSE(net_testing::JournalHolds(harness_.GetJournal(), secrets[i]));
    for (const std::string& line : errors) EXPECT_EQ(line.find(secrets[i]), std::string::npos);
    for (const std::string& line : printed) EXPECT_EQ(line.find(secrets[i]), std::string::npos);
  }
}

}  // namespace
}  // namespace net
