// The REST client over FakeHttp: addresses, outcomes, headers and the
// awaitable GET, without sockets.
#include "net/rest/rest_client_helper.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "engine/core/harness.h"
#include "model/replies/vorn_response.h"
#include "net/rest/backend_addresses.h"
#include "net/rest/rest_transport.h"
#include "net/testing/rest_fixture.h"
#include "platform/testing/fake_http.h"

namespace net {
namespace {

using platform::FakeHttpAnswer;
using platform::HttpMethod;
using Envelope = Model::VornResponse<int>;

// Records what the callbacks receive. The callbacks hold a pointer to this object, so it must stay
// in place until the request has ended.
struct Calls {
  int successes = 0;
  std::optional<Envelope> value;
  std::vector<BackendResponseCode> failures;
  std::vector<int> statuses;

  TypedSuccess<Envelope> OnSuccess() {
    return [this](const Envelope* reply) {
      ++successes;
      // An empty answer gives a null reply: `successes` goes up while `value` stays unset, which
      // is how the tests tell it from a reply that was read.
      if (reply != nullptr) value = *reply;
    };
  }
  Failure OnFailure() {
    return [this](BackendResponseCode code) { failures.push_back(code); };
  }
  StatusFailure OnStatus() {
    return [this](int status) { statuses.push_back(status); };
  }
};

// Connects the client to a scripted HTTP fake and a target that tests can change. The helper's
// functions are static, so the fixture prepares the engine's facilities instead of passing
// anything to them.
class RestOverFake : public ::testing::Test {
 protected:
  RestOverFake() {
    net_testing::ConfigureHosts(harness_->Facility<core::ClientSettings>());
    // PROD is just the starting point. A test may change `target_` later, since addresses are
    // worked out on each call.
    target_.target = BackendTarget::PROD;
    net_testing::UseHttp(harness_.GetEngine(), http_, target_);
  }

  // Requests are recorded when they are sent, so this works before the answer arrives. At least
  // one must have been sent, as back() on an empty list is undefined.
  const platform::HttpRequest& Last() const { return http_.Requests().back(); }
  // Compares names exactly and returns the first match. An absent header gives nullopt, which
  // differs from a header with an empty value.
  std::optional<std::string> HeaderOf(const platform::HttpRequest& request, const std::string& name) const {
    for (const auto& header : request.headers) {
      if (header.name == name) return header.value;
    }
    return std::nullopt;
  }
  // Waits until the fake has no open request. That does not promise that the callbacks have run,
  // so tests that read their results step one more frame. The assertion sits in a void function
  // and leaves only this helper when it fails.
  void Finish() {
    ASSERT_TRUE(harness_.StepUntil([&] { return http_.Pending() == 0; }, 100));
  }

  engine::Harness harness_;
  // Needs the engine of `harness_`, so it must stay declared after it.
  platform::FakeHttp http_{harness_.GetEngine()};
  core_testing::RecordingBackendTarget target_;
  Calls calls_;
};

// Each local flag moves its own service and leaves the other two on the target's hosts. In the DEV
// row the matchmaker and identity addresses are local while the validator stays on the dev host.
TEST_F(RestOverFake, BaseAddressesFollowTheFlagBeforeTheTarget) {
  struct Case {
    BackendTarget target;
    bool localValidator;
    bool localMatchMaker;
    bool localTolkId;
    std::string validator;
    std::string matchmaker;
    std::string identity;
    std::string token;
  };
  // STAGE and DEMO have their own validator and matchmaker but share the dev identity host and the
  // non-production token. The PROD row keeps the production token although its validator is local.
  const std::vector<Case> cases = {
      {BackendTarget::PROD, true, false, false, "http://127.0.0.1:8080/api", "https://matchmaker.prod.test/api",
       "https://identity.prod.test/api", net_testing::kProductionToken},
      {BackendTarget::STAGE, false, false, false, "https://validator.stage.test/api",
       "https://matchmaker.stage.test/api", "https://identity.dev.test/api", net_testing::kNonProductionToken},
      {BackendTarget::DEMO, false, false, false, "https://validator.demo.test/api", "https://matchmaker.demo.test/api",
       "https://identity.dev.test/api", net_testing::kNonProductionToken},
      {BackendTarget::DEV, false, true, true, "https://validator.dev.test/api", "http://127.0.0.1:8081/api",
       "http://127.0.0.1:8082/api", net_testing::kNonProductionToken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(BackendTargetName(c.target)));
    target_.target = c.target;
    target_.localValidator = c.localValidator;
    target_.localMatchMaker = c.localMatchMaker;
    target_.localTolkId = c.localTolkId;
    EXPECT_EQ(RestClientHelper::GetValidatorUrl(), c.validator);
    EXPECT_EQ(RestClientHelper::GetMatchmakerUrl(), c.matchmaker);
    EXPECT_EQ(RestClientHelper::GetIdentityUrl(), c.identity);
    // Compared inside EXPECT_TRUE so that a failure does not print the token, as EXPECT_EQ would.
    EXPECT_TRUE(RestClientHelper::GetHumanityToken() == c.token) << "the token of the target differs";
  }
}

TEST_F(RestOverFake, WithNoBackendSessionTheSettingsGiveTheTargetAndFlags) {
  // With the slot cleared, `target_` no longer has a say and the settings below decide. STAGE
  // shows in the validator's address, the flag in the matchmaker's, and identity falls to the dev
  // host.
  SlotsOf(harness_.GetEngine()).backendTarget.Clear();
  auto& settings = harness_->Facility<core::ClientSettings>();
  settings.Override("backendTarget", "STAGE");
  settings.Override("localHostTestMatchMaker", "true");
  EXPECT_EQ(RestClientHelper::GetValidatorUrl(), "https://validator.stage.test/api");
  EXPECT_EQ(RestClientHelper::GetMatchmakerUrl(), "http://127.0.0.1:8081/api");
  EXPECT_EQ(RestClientHelper::GetIdentityUrl(), "https://identity.dev.test/api");
}

TEST_F(RestOverFake, AGetWithAnEmptyPathGoesToTheBaseAndASlash) {
  RestClientHelper::Get<Envelope>("", calls_.OnSuccess(), calls_.OnFailure());
  Finish();
  // The slash between base and path is written even when the path is empty.
  EXPECT_EQ(Last().url, "https://validator.prod.test/api/");
  EXPECT_EQ(Last().timeoutMs, 15000);
}

// A limit that is set must be usable: a bad one is named (and refused
// before a client starts), never replaced by the default unnoticed.
TEST_F(RestOverFake, RequestLimitsThatAreSetMustBeWholeNumbersAboveZero) {
  auto& settings = harness_->Facility<core::ClientSettings>();
  // A row names its answer limit only where that differs from the time limit; otherwise it copies
  // `usable`. The row 1073741825 is such a case: fine as milliseconds, one byte above the answer's
  // bound. 9223372036854775808 is one more than a signed 64-bit number can hold, so it fails as a
  // time limit too.
  const struct {
    const char* value;
    bool usable;
    // Only the answer's limit is bounded (an answer is kept in memory).
    bool answerUsable = usable;
  } cases[] = {{"abc", false},
               {"-1", false},
               {"0", false},
               {"", false},
               {"12x", false},
               {"99999999999999999999999", false},
               {"1", true},
               {"250", true},
               {"1073741824", true},
               {"1073741825", true, false},
               {"9223372036854775808", false},
               {"18446744073709551615", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    settings.Override("requestTimeoutMs", c.value);
    settings.Override("maxAnswerBytes", c.value);
    const std::vector<std::string> problems = RequestLimitProblems(settings);
    // The vectors are compared in order, so the time limit's problem must come before the
    // answer's.
    std::vector<std::string> wanted;
    if (c.usable) {
      // The text is converted for usable rows alone; std::stoll would throw on "abc" or on an
      // overflow.
      EXPECT_EQ(RequestTimeoutMs(settings), std::stoll(c.value));
    } else {
      wanted.push_back("the setting requestTimeoutMs is not a whole number of milliseconds above 0");
    }
    if (c.answerUsable) {
      EXPECT_EQ(MaxAnswerBytes(settings), std::stoull(c.value));
    } else {
      wanted.push_back("the setting maxAnswerBytes is not a whole number of bytes from 1 to 1073741824");
    }
    EXPECT_EQ(problems, wanted);
  }
  // Limits not set take the defaults.
  settings.Remove("requestTimeoutMs");
  settings.Remove("maxAnswerBytes");
  // Removing a setting is not the same as setting it to "": the empty text counts as set and was
  // reported above.
  EXPECT_TRUE(RequestLimitProblems(settings).empty());
  EXPECT_EQ(RequestTimeoutMs(settings), 15000);
}

// Runs one request per row and checks the callback, the awaited outcome and the log together, as
// these three must agree on how the request ended.
TEST_F(RestOverFake, OutcomesReachTheRightCallbackWithTheRightCode) {
  struct Case {
    std::string name;
    FakeHttpAnswer answer;
    int successes;
    // Unset means that the row expects a success.
    std::optional<BackendResponseCode> failure;
    // Unset when no envelope reaches the success callback, which covers the failures and also the
    // empty answer.
    std::optional<BackendResponseCode> envelopeCode;
    bool errorLine;
  };
  // The status is judged before the body: the 404 row fails although its body says code 0. With
  // status 200, code 25 is still a success for the transport, while "three" in place of a number
  // cannot be read and becomes CONNECTION_ERROR. An empty body succeeds with a null reply.
  const std::vector<Case> cases = {
      {"not found", FakeHttpAnswer::Reply(404, R"({"code":0})"), 0, BackendResponseCode::INTERNAL_ERROR, {}, true},
      {"server error", FakeHttpAnswer::Reply(500, ""), 0, BackendResponseCode::INTERNAL_ERROR, {}, true},
      {"refused", FakeHttpAnswer::Refused(), 0, BackendResponseCode::CONNECTION_ERROR, {}, true},
      {"backend code",
       FakeHttpAnswer::Reply(200, R"({"code":25,"payload":3})"),
       1,
       {},
       BackendResponseCode::NOT_ENOUGH_CURRENCY,
       false},
      {"not json", FakeHttpAnswer::Reply(200, "<html>"), 0, BackendResponseCode::CONNECTION_ERROR, {}, true},
      {"wrong type",
       FakeHttpAnswer::Reply(200, R"({"code":0,"payload":"three"})"),
       0,
       BackendResponseCode::CONNECTION_ERROR,
       {},
       true},
      {"empty", FakeHttpAnswer::Reply(200, ""), 1, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http_.Once(HttpMethod::Get, "/api/answer", c.answer);
    // A new recorder for each row, so counts do not carry over. It hides nothing that is still in
    // use, because the row waits for its outcome before the recorder goes away.
    Calls calls;
    // The log keeps growing over the rows, so this count is also the index of the first line that
    // the row adds.
    const std::size_t errorsBefore = net_testing::ErrorLines(harness_).size();
    auto outcome = RestClientHelper::Get<Envelope>("answer", calls.OnSuccess(), calls.OnFailure());
    EXPECT_EQ(calls.successes, 0) << "no callback runs inside the call";
    ASSERT_TRUE(harness_.StepUntil([&] { return outcome.IsDone(); }, 100));
    EXPECT_EQ(calls.successes, c.successes);
    RestOutcome<Envelope> got;
    // If no value is there, the default outcome stays and the checks below report it, instead of a
    // null pointer being read.
    if (const auto* done = outcome.Value()) got = *done;
    if (c.failure) {
      EXPECT_EQ(calls.failures, std::vector<BackendResponseCode>{*c.failure});
      EXPECT_EQ(got.code, *c.failure);
      EXPECT_FALSE(got.value.has_value()) << "nothing of a failed answer is kept";
    } else {
      EXPECT_TRUE(calls.failures.empty());
      EXPECT_TRUE(got.succeeded);
    }
    // UNDEFINED stands in when no envelope came, so the comparison does not read an unset
    // optional.
    const BackendResponseCode received = calls.value ? calls.value->code : BackendResponseCode::UNDEFINED;
    EXPECT_EQ(calls.value.has_value(), c.envelopeCode.has_value());
    if (c.envelopeCode) {
      EXPECT_EQ(received, *c.envelopeCode);
    }
    const auto errors = net_testing::ErrorLines(harness_);
    EXPECT_EQ(errors.size() > errorsBefore, c.errorLine);
    // The size is tested again because a failed EXPECT does not stop the test, and indexing past
    // the end would. Searching with rfind from position 0 asks whether the line starts with the
    // text.
    if (c.errorLine && errors.size() > errorsBefore) {
      EXPECT_EQ(errors[errorsBefore].rfind("[Error] RestClientHelper/Get (answer): ", 0), 0U);
    }
  }
}

TEST_F(RestOverFake, ATimeOutIsAConnectionError) {
  http_.Always(HttpMethod::Post, "/api/slow", FakeHttpAnswer::Silent());
  // One second per frame lets the default limit of 15 s pass within the 30 steps allowed below.
  harness_.SetFrameTime(1.0f);
  auto outcome = RestClientHelper::Post<Envelope>("slow", calls_.OnSuccess(), calls_.OnFailure());
  ASSERT_TRUE(harness_.StepUntil([&] { return outcome.IsDone(); }, 30));
  EXPECT_EQ(calls_.failures, std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
}

// The exchange has a good answer, yet a throw from the caller's code turns it into a failure: the
// exception's text is logged, then the failure callback runs with CONNECTION_ERROR.
TEST_F(RestOverFake, ASuccessCallbackThatThrowsIsLoggedThenAFailure) {
  http_.Always(HttpMethod::Put, "/api/flag", FakeHttpAnswer::Reply(200, R"({"code":0})"));
  RestClientHelper::Put<Envelope>(
      "flag", [](const Envelope*) { throw std::runtime_error("broken screen"); }, calls_.OnFailure());
  Finish();
  // The callbacks may run a frame after the fake has answered.
  harness_.Step();
  EXPECT_EQ(calls_.failures, std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
  const auto errors = net_testing::ErrorLines(harness_);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "[Error] RestClientHelper/Post (flag): broken screen");
}

// The requests are checked as they are sent, so no frame runs between them. The argument's type
// picks the form: a string_view goes out as plain text, a vector or a number as JSON.
TEST_F(RestOverFake, BodiesAndContentTypesOfTheForms) {
  RestClientHelper::Post<Envelope>("text", std::string_view("give 5 gold"), nullptr, nullptr);
  EXPECT_EQ(Last().body, "give 5 gold");
  EXPECT_EQ(Last().contentType, "text/plain");
  RestClientHelper::Post<Envelope>("object", std::vector<int>{1, 2}, nullptr, nullptr);
  EXPECT_EQ(Last().body, "[1,2]");
  EXPECT_EQ(Last().contentType, "application/json");
  // No body is given, but the content type is still JSON.
  RestClientHelper::Post<Envelope>("none", nullptr, nullptr);
  EXPECT_EQ(Last().body, "");
  EXPECT_EQ(Last().contentType, "application/json");
  RestClientHelper::Put<Envelope>("put", 7, nullptr, nullptr);
  EXPECT_EQ(Last().method, HttpMethod::Put);
  EXPECT_EQ(Last().body, "7");
  // Without a type argument this is the raw form, which takes the base address from the caller. A
  // GET carries no content type.
  RestClientHelper::Get("https://other.test/api", "raw", nullptr, nullptr);
  EXPECT_EQ(Last().url, "https://other.test/api/raw");
  EXPECT_EQ(Last().contentType, "");
  Finish();
}

TEST_F(RestOverFake, ADefaultHeaderTravelsOnlyWithTheRequestsCreatedWhileItIsSet) {
  RestClientHelper::SetDefaultHeader("Authorization", "Bearer abc");
  RestClientHelper::Post<Envelope>("first", nullptr, nullptr);
  // Removed while the first request is still open: that request must keep the header it was
  // created with.
  RestClientHelper::RemoveDefaultHeader("Authorization");
  RestClientHelper::RemoveDefaultHeader("Missing");
  RestClientHelper::Post<Envelope>("second", nullptr, nullptr);
  ASSERT_EQ(http_.Requests().size(), 2U);
  EXPECT_TRUE(HeaderOf(http_.Requests()[0], "Authorization") == std::optional<std::string>("Bearer abc"));
  EXPECT_FALSE(HeaderOf(http_.Requests()[1], "Authorization").has_value());
  // The identity token belongs to identity PUTs and must not leak into a POST to the validator.
  EXPECT_FALSE(HeaderOf(http_.Requests()[0], "X-Humanity-Token").has_value());
  Finish();
}

TEST_F(RestOverFake, AnIdentityPutGetsTheBareStatusAndItsToken) {
  target_.target = BackendTarget::STAGE;
  // The three answers are scripted for one address and used in this order, one for each call in
  // the loop.
  http_.Once(HttpMethod::Put, "/api/users/link", FakeHttpAnswer::Reply(401, ""));
  http_.Once(HttpMethod::Put, "/api/users/link", FakeHttpAnswer::Refused());
  http_.Once(HttpMethod::Put, "/api/users/link", FakeHttpAnswer::Reply(200, "nope"));
  for (int i = 0; i < 3; ++i) RestClientHelper::IdentityPut<Envelope>("users/link", nullptr, calls_.OnStatus());
  EXPECT_EQ(Last().url, "https://identity.dev.test/api/users/link");
  EXPECT_TRUE(HeaderOf(Last(), "X-Humanity-Token") == std::string(net_testing::kNonProductionToken));
  Finish();
  harness_.Step();
  // The 401 is passed on as it is and the refused connection gives 0. The third answer has status
  // 200 but cannot be read, so it adds no entry. The outer parentheses keep the commas in the
  // braces from splitting the macro's arguments.
  EXPECT_EQ(calls_.statuses, (std::vector<int>{401, 0})) << "a fault of the success path calls nothing";
}

// Both go to the matchmaker's host rather than the validator's, and differ in the last path
// segment.
TEST_F(RestOverFake, TheMatchmakerPokesPostToTheirPaths) {
  RestClientHelper::TriggerPvpMatchmaking();
  RestClientHelper::TriggerTournamentMatchmaking();
  ASSERT_EQ(http_.Requests().size(), 2U);
  EXPECT_EQ(http_.Requests()[0].url, "https://matchmaker.prod.test/api/matchmaking/PVP");
  EXPECT_EQ(http_.Requests()[1].url, "https://matchmaker.prod.test/api/matchmaking/TOURNAMENT");
  EXPECT_EQ(http_.Requests()[1].method, HttpMethod::Post);
  Finish();
}

class AwaitableGet : public RestOverFake {
 protected:
  // Runs one awaitable GET to its end and returns the envelope. Scripted answers and headers must
  // be in place before the call, as the request is sent inside it.
  Envelope Await(const std::string& path) {
    auto task = RestClientHelper::GetAsync<Envelope>(path);
    EXPECT_FALSE(task.IsDone()) << "the task completes in a later frame";
    EXPECT_TRUE(harness_.StepUntil([&] { return task.IsDone(); }, 100));
    Envelope envelope;
    if (const Envelope* done = task.Value()) envelope = *done;
    return envelope;
  }
};

// The fixture sets no default headers, so "FBT" is missing here. The log line starts with
// "[Error-Exception]", the same form as for an unreadable answer.
TEST_F(AwaitableGet, WithoutTheSessionTokenNothingIsSent) {
  const Envelope envelope = Await("rankings/PVP");
  EXPECT_TRUE(http_.Requests().empty());
  EXPECT_EQ(envelope.code, BackendResponseCode::INTERNAL_ERROR);
  const auto errors = net_testing::ErrorLines(harness_);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front().rfind("[Error-Exception] RestClientHelper/Get (rankings/PVP): ", 0), 0U);
}

TEST_F(AwaitableGet, SendsExactlyTheSessionTokenAndTheBuild) {
  RestClientHelper::SetDefaultHeader("FBT", "session-token");
  RestClientHelper::SetDefaultHeader("Build", "GOOGLE_1.2.3");
  // Set to show that other default headers are left out; the check for exactly two headers depends
  // on it.
  RestClientHelper::SetDefaultHeader("DeviceId", "device");
  http_.Once(HttpMethod::Get, "/api/rankings/PVP", FakeHttpAnswer::Reply(200, R"({"code":0,"payload":12})"));
  const Envelope envelope = Await("rankings/PVP");
  ASSERT_EQ(http_.Requests().size(), 1U);
  const auto& headers = http_.Requests()[0].headers;
  // Stops the test here if the count is wrong, since the indexing below needs two entries.
  ASSERT_EQ(headers.size(), 2U);
  EXPECT_EQ(headers[0].name, "FBT");
  EXPECT_EQ(headers[1].name, "Build");
  EXPECT_EQ(headers[1].value, "GOOGLE_1.2.3");
  EXPECT_EQ(envelope.code, BackendResponseCode::SUCCESS);
  EXPECT_EQ(envelope.payload, 12);
}

TEST_F(AwaitableGet, EveryFailureEndsInAnEnvelopeWithACode) {
  struct Case {
    std::string name;
    FakeHttpAnswer answer;
    BackendResponseCode code;
    std::string errorStart;
  };
  // Two rows differ from the callback forms: a time-out gives INTERNAL_ERROR instead of
  // CONNECTION_ERROR, and an empty answer is an error instead of a success with a null reply. The
  // start of the log line tells an error status, a failed connection and an unreadable answer
  // apart.
  const std::vector<Case> cases = {
      {"not found", FakeHttpAnswer::Reply(404, ""), BackendResponseCode::INTERNAL_ERROR,
       "[Error-Http] RestClientHelper/Get (notes): "},
      {"time-out", FakeHttpAnswer::Silent(), BackendResponseCode::INTERNAL_ERROR,
       "[Error-HttpException] RestClientHelper/Get (notes): "},
      {"refused", FakeHttpAnswer::Refused(), BackendResponseCode::CONNECTION_ERROR,
       "[Error-HttpException] RestClientHelper/Get (notes): "},
      {"empty", FakeHttpAnswer::Reply(200, ""), BackendResponseCode::INTERNAL_ERROR,
       "[Error-Exception] RestClientHelper/Get (notes): "},
      {"not json", FakeHttpAnswer::Reply(200, "{"), BackendResponseCode::INTERNAL_ERROR,
       "[Error-Exception] RestClientHelper/Get (notes): "},
  };
  // Without this the rows would end before sending anything, and those expecting INTERNAL_ERROR
  // would get that code for the wrong reason.
  RestClientHelper::SetDefaultHeader("FBT", "session-token");
  // Lets the silent row reach its time limit within the 100 steps of Await.
  harness_.SetFrameTime(1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http_.Once(HttpMethod::Get, "/api/notes", c.answer);
    const std::size_t before = net_testing::ErrorLines(harness_).size();
    EXPECT_EQ(Await("notes").code, c.code);
    const auto errors = net_testing::ErrorLines(harness_);
    // Must hold before the new line is read at index `before`.
    ASSERT_GT(errors.size(), before);
    EXPECT_EQ(errors[before].rfind(c.errorStart, 0), 0U) << errors[before];
  }
}

}  // namespace
}  // namespace net
