// The REST client over the real transport against the local backend on
// loopback ports: where requests go, what comes back, which headers travel
// and that no secret reaches a log.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/backend_command.h"
#include "backend/loopback_backend.h"
#include "engine/core/harness.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_client_helper.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/rest_fixture.h"
#include "platform/http/curl_http.h"
#include "platform/testing/journal_checks.h"
#include "platform/testing/real_time_wait.h"

namespace net {
namespace {

using local_backend::BackendService;
using local_backend::LoggedRequest;
using local_backend::ScriptedReply;
using Envelope = Model::VornResponse<int>;

// Runs the real curl client against a loopback backend. The member order matters: http_ is built
// from the engine of harness_, so harness_ must come before it. Destruction goes the other way, so
// the client goes before its engine and the backend goes last.
class RestOverBackend : public ::testing::Test {
 protected:
  RestOverBackend() {
    net_testing::ConfigureHosts(harness_->Facility<core::ClientSettings>(), backend_);
    // The production target decides which identity token the PUT tests expect; a test may change
    // target_ later to get the other one.
    target_.target = BackendTarget::PROD;
    target_.localValidator = true;
    target_.localMatchMaker = true;
    target_.localTolkId = true;
    net_testing::UseHttp(harness_.GetEngine(), http_, target_);
  }

  // Steps frames in real time until the condition holds. Callers wrap it in ASSERT_TRUE, so a wait
  // that fails ends the test before its results are read.
  bool Until(const std::function<bool()>& done) { return platform::test_support::StepUntilReal(harness_, done); }

  local_backend::LoopbackBackend backend_;
  engine::Harness harness_;
  platform::CurlHttp http_{harness_.GetEngine()};
  core_testing::RecordingBackendTarget target_;
};

TEST_F(RestOverBackend, EachServiceReachesItsOwnListener) {
  backend_.Always("GET", "users/self", ScriptedReply::Success(1));
  backend_.Always("PUT", "users/link", ScriptedReply::Identity(200));
  RestClientHelper::Get<Envelope>("users/self", nullptr, nullptr);
  RestClientHelper::TriggerPvpMatchmaking();
  auto identity = RestClientHelper::IdentityPut<Envelope>("users/link", nullptr, nullptr);
  // Waits for the client to be idle as well as for three logged requests, since the backend can
  // log a request before its answer is back. The matchmaking call has no scripted reply; only its
  // arrival is checked.
  ASSERT_TRUE(Until([&] { return backend_.Requests().size() == 3 && http_.InFlight() == 0; }));
  EXPECT_EQ(backend_.RequestsTo("users/self").at(0).listener, BackendService::Validator);
  EXPECT_EQ(backend_.RequestsTo("matchmaking/PVP").at(0).listener, BackendService::Matchmaker);
  const LoggedRequest link = backend_.RequestsTo("users/link").at(0);
  EXPECT_EQ(link.listener, BackendService::Identity);
  // Comparing inside EXPECT_TRUE keeps the token's value out of the failure message, which
  // EXPECT_EQ would print.
  EXPECT_TRUE(link.Header("X-Humanity-Token") == std::string(net_testing::kProductionToken));
  EXPECT_FALSE(backend_.RequestsTo("users/self").at(0).Header("X-Humanity-Token").has_value());
}

TEST_F(RestOverBackend, OutcomesOverRealHttp) {
  struct Case {
    std::string name;
    ScriptedReply reply;
    bool succeeded;
    BackendResponseCode code;
  };
  // An error code inside a good HTTP answer still counts as succeeded, and the code reaches the
  // success callback through the envelope. An empty body also succeeds, but with a null reply, so
  // the code keeps its starting value, UNDEFINED.
  const std::vector<Case> cases = {
      {"not found", ScriptedReply::HttpStatus(404), false, BackendResponseCode::INTERNAL_ERROR},
      {"backend code", ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY), true,
       BackendResponseCode::NOT_ENOUGH_CURRENCY},
      {"not json", ScriptedReply::NotJson(), false, BackendResponseCode::CONNECTION_ERROR},
      {"empty", ScriptedReply::Empty(), true, BackendResponseCode::UNDEFINED},
      {"past the time-out", ScriptedReply::Success(1).After(3000), false, BackendResponseCode::CONNECTION_ERROR},
      // Past the maximum answer size of the settings below.
      {"too large", ScriptedReply::NotJson(std::string(600 << 10, 'x')), false, BackendResponseCode::CONNECTION_ERROR},
  };
  // Nested too deep to be read safely: a failed parse, never a crash.
  std::vector<Case> deep = cases;
  // Even the deepest body stays below the answer limit set further down: 100000 brackets each way
  // plus 21 other characters make 200021 bytes against 524288. The nesting is therefore what
  // fails, not the size.
  for (const std::size_t depth : {300u, 10000u, 100000u}) {
    ScriptedReply reply = ScriptedReply::Empty();
    reply.body = "{\"code\":0,\"payload\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    deep.push_back({"nested " + std::to_string(depth), reply, false, BackendResponseCode::CONNECTION_ERROR});
  }
  // Settings are read for each request, so these overrides hold for all the cases below. The late
  // reply waits 3000 ms against a 200 ms time-out, and the large one has 614400 bytes against a
  // limit of 524288.
  harness_->Facility<core::ClientSettings>().Override("requestTimeoutMs", "200");
  harness_->Facility<core::ClientSettings>().Override("maxAnswerBytes", "524288");
  for (const Case& c : deep) {
    SCOPED_TRACE(c.name);
    // All cases share one path, so each reply is scripted for a single request and must not linger
    // into the next case.
    backend_.Once("POST", "answer", c.reply);
    bool called = false;
    BackendResponseCode got = BackendResponseCode::UNDEFINED;
    auto outcome = RestClientHelper::Post<Envelope>(
        "answer",
        [&](const Envelope* reply) {
          called = true;
          if (reply != nullptr) got = reply->code;
        },
        [&](BackendResponseCode code) {
          called = true;
          got = code;
        });
    // The outcome completes after the callbacks have run, so once it is done both called and got
    // are final.
    ASSERT_TRUE(Until([&] { return outcome.IsDone(); }));
    EXPECT_TRUE(called);
    EXPECT_EQ(got, c.code);
    const RestOutcome<Envelope>* ended = outcome.Value();
    const bool succeeded = ended != nullptr && ended->succeeded;
    EXPECT_EQ(succeeded, c.succeeded);
  }
  // An answer past the limit names the limit, in the error and the
  // exchange's line; never its value.
  engine::Journal& journal = harness_.GetJournal();
  // Exactly one, because a single case in the table goes past the limit; the other failures word
  // their fault differently.
  EXPECT_EQ(journal.Count("game",
                          "[Error] RestClientHelper/Post (answer): no answer (larger than the maxAnswerBytes "
                          "setting allows)"),
            1u);
  std::size_t tooLarge = 0;
  // Each comparison adds 0 or 1, so the sum is the number of lines with this fault.
  for (const engine::JournalEntry& line : journal.Find("http")) tooLarge += line.Field("fault") == "too-large";
  EXPECT_EQ(tooLarge, 1u);
  EXPECT_TRUE(platform::test_support::JournalHides(journal, "524288"));
}

// With its listener closed, a request gets no answer at all. The same event is reported in two
// ways: the GET's failure callback receives a backend code, the identity PUT's the bare status,
// which is then 0.
TEST_F(RestOverBackend, ARefusedConnectionIsAConnectionErrorAndAnIdentityZero) {
  backend_.Close(BackendService::Validator);
  backend_.Close(BackendService::Identity);
  std::vector<BackendResponseCode> codes;
  std::vector<int> statuses;
  RestClientHelper::Get<Envelope>("users/self", nullptr, [&](BackendResponseCode code) { codes.push_back(code); });
  RestClientHelper::IdentityPut<Envelope>("users/link", nullptr, [&](int status) { statuses.push_back(status); });
  ASSERT_TRUE(Until([&] { return codes.size() == 1 && statuses.size() == 1; }));
  EXPECT_EQ(codes.front(), BackendResponseCode::CONNECTION_ERROR);
  EXPECT_EQ(statuses.front(), 0);
}

TEST_F(RestOverBackend, TheJournalLineCarriesTheEnvelopeCode) {
  backend_.Always("GET", "quests", ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
  auto outcome = RestClientHelper::Get<Envelope>("quests", nullptr, nullptr);
  ASSERT_TRUE(Until([&] { return outcome.IsDone(); }));
  const auto lines = harness_.GetJournal().Find("http");
  ASSERT_EQ(lines.size(), 1U);
  // The journal holds the envelope's number as text, here 25 for NOT_ENOUGH_CURRENCY, although the
  // HTTP exchange itself went well.
  EXPECT_EQ(lines.front().Field("code"), "25") << engine::Journal::Format(lines.front());
}

// Sends every secret the client handles through requests that all fail, then searches the journal
// and the backend's printed request lines for each of them.
TEST_F(RestOverBackend, NoSecretReachesTheJournalTheErrorLinesOrTheBackendLog) {
  std::vector<std::string> printed;
  const std::string fbt = "fbt-session-TOKEN-8d7f6e5a4b3c2d1e";
  const std::string bearer = "Bearer identity-ACCESS-9a8b7c6d5e4f";
  RestClientHelper::SetDefaultHeader("X-Vorn-Secret", net_testing::kBackendSecret);
  RestClientHelper::SetDefaultHeader("FBT", fbt);
  RestClientHelper::SetDefaultHeader("Authorization", bearer);
  backend_.Always("GET", "fails", ScriptedReply::HttpStatus(500));
  backend_.Always("POST", "broken", ScriptedReply::NotJson());
  backend_.Always("PUT", "users/link", ScriptedReply::HttpStatus(401));
  std::vector<engine::AsyncResult<RestOutcome<Envelope>>> outcomes;
  outcomes.push_back(RestClientHelper::Get<Envelope>("fails", nullptr, nullptr));
  outcomes.push_back(RestClientHelper::Post<Envelope>("broken", nullptr, nullptr));
  outcomes.push_back(RestClientHelper::IdentityPut<Envelope>("users/link", nullptr, nullptr));
  // The first identity PUT has already been sent with the production token; after this switch the
  // second one carries the other token, so both are in play.
  target_.target = BackendTarget::STAGE;
  outcomes.push_back(RestClientHelper::IdentityPut<Envelope>("users/link", nullptr, nullptr));
  auto awaited = RestClientHelper::GetAsync<Envelope>("fails");
  ASSERT_TRUE(Until([&] {
    bool done = awaited.IsDone();
    for (const auto& outcome : outcomes) done = done && outcome.IsDone();
    return done;
  }));
  for (const LoggedRequest& request : backend_.Requests()) printed.push_back(local_backend::RequestLine(request));
  // Index 1 is the awaitable GET, the second request sent to this path; index 0 is the plain GET
  // above.
  EXPECT_TRUE(backend_.RequestsTo("fails").at(1).Header("FBT") == std::optional<std::string>(fbt))
      << "the awaitable GET carries the session token";

  const std::vector<std::string> secrets = {net_testing::kBackendSecret, net_testing::kProductionToken,
                                            net_testing::kNonProductionToken, fbt, bearer};
  const std::vector<std::string> errors = net_testing::ErrorLines(harness_);
  // Five requests fail: two GETs, one POST and two identity PUTs. Requiring their error lines
  // proves that the search below has something to look through.
  EXPECT_GE(errors.size(), 5U);
  for (std::size_t i = 0; i < secrets.size(); ++i) {
    // The trace names the secret by its index, so a failing run does not print it.
    SCOPED_TRACE("secret " + std::to_string(i));
    EXPECT_FALSE(net_testing::JournalHolds(harness_.GetJournal(), secrets[i]));
    for (const std::string& line : printed) EXPECT_EQ(line.find(secrets[i]), std::string::npos);
  }
}

TEST_F(RestOverBackend, TwoHundredRequestsInFlightEachGetTheirOwnAnswerOnce) {
  constexpr int kCount = 200;
  std::vector<int> calls(kCount, 0);
  // Starts at -1 because 0 is the real payload of item 0; an answer that never came stays visible.
  std::vector<int> payloads(kCount, -1);
  for (int i = 0; i < kCount; ++i) {
    const std::string path = "items/" + std::to_string(i);
    backend_.Always("GET", path, ScriptedReply::Success(i));
    RestClientHelper::Get<Envelope>(
        path,
        [&calls, &payloads, i](const Envelope* reply) {
          // Success and failure raise the same counter, so a final value of 1 rules out a missing
          // call, a repeated call and a call of both callbacks.
          ++calls[static_cast<std::size_t>(i)];
          if (reply != nullptr && reply->payload) payloads[static_cast<std::size_t>(i)] = *reply->payload;
        },
        [&calls, i](BackendResponseCode) { ++calls[static_cast<std::size_t>(i)]; });
  }
  ASSERT_TRUE(platform::test_support::StepUntilReal(
      harness_, [&] { return http_.InFlight() == 0; }, std::chrono::seconds(30)));
  // One more frame after the client is idle, so that callbacks still due then, including an
  // unwanted second one, are counted.
  harness_.Step();
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[static_cast<std::size_t>(i)], 1);
    EXPECT_EQ(payloads[static_cast<std::size_t>(i)], i);
  }
}

}  // namespace
}  // namespace net
