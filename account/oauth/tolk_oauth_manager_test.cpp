// The browser log-in over real HTTP against the local backend's
// identity platform on a loopback port, with the platform stand-ins for the
// browser and its tabs, on the fake clock.
#include "account/oauth/tolk_oauth_manager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/oauth/deep_link_handler.h"
#include "backend/identity_routes.h"
#include "backend/loopback_backend.h"
#include "core/settings/client_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "net/session/platform_services.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/rest_fixture.h"
#include "platform/crypto/base64.h"
#include "platform/fake_services.h"
#include "platform/http/curl_http.h"
#include "platform/qr/qr_code.h"
#include "platform/qr/qr_image.h"
#include "platform/testing/journal_checks.h"
#include "platform/testing/real_time_wait.h"

namespace account {
namespace {

using local_backend::BackendService;
using local_backend::ScriptedReply;
using UrlType = TolkOAuthManager::UrlType;

// The two keys differ, as do the two pages, so a request or page made for the wrong target shows
// up in a comparison.
constexpr const char* kProjectKey = "project-KEY-prod-7Hq2Wn5Rt8Lc";
constexpr const char* kSandboxKey = "sandbox-KEY-main-4Jv9Xp1Bd6Ms";
constexpr const char* kProdPage = "https://login.prod.test";
constexpr const char* kMainPage = "https://login.main.test";
constexpr const char* kScriptedId = "attempt-1";
constexpr const char* kScriptedKey = "scripted-attempt-KEY-0123456789";

// Every request as the client sent it, with the game time it left and the
// game time its answer came back.
class TimedHttp : public platform::Http {
 public:
  // An empty doneUs means that the request is still out; the waiting helpers below rely on this.
  struct Exchange {
    platform::HttpRequest request;
    std::int64_t sentUs = 0;
    std::optional<std::int64_t> doneUs;
  };

  TimedHttp(platform::Http& inner, engine::Engine& engine) : inner_(inner), engine_(engine) {}

  engine::AsyncResult<platform::HttpResponse> Send(platform::HttpRequest request) override {
    // The callback keeps an index and no reference, because the vector may move its elements when
    // further requests are added.
    const std::size_t index = exchanges.size();
    // Recorded before the inner send: the request is copied while it is still whole, and an answer
    // that comes at once finds its entry.
    exchanges.push_back({request, engine_.GetTime().ElapsedUs(), std::nullopt});
    auto result = inner_.Send(std::move(request));
    // The transport may answer (cancelled) after this wrapper is gone.
    result.Then([alive = std::weak_ptr<int>(alive_), this, index](const auto&) {
      // The weak pointer covers a wrapper that has been destroyed, the index check a list that a
      // test has cleared while a request was out.
      if (alive.expired() || index >= exchanges.size()) return;
      exchanges[index].doneUs = engine_.GetTime().ElapsedUs();
    });
    return result;
  }

  std::vector<Exchange> exchanges;

 private:
  platform::Http& inner_;
  engine::Engine& engine_;
  // The value is never read. The pointer lives as long as the wrapper does, which is what the
  // callbacks check.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class OAuthOverHttp : public ::testing::Test {
 protected:
  OAuthOverHttp() {
    // Settings, HTTP and services are put in before AddTolkOAuth runs, because the client takes
    // its configuration from the settings once, when it is created.
    core::ClientSettings& settings = harness_->Facility<core::ClientSettings>();
    net_testing::ConfigureHosts(settings, "127.0.0.1:1", "127.0.0.1:1", IdentityHost());
    const std::string api = "http://" + IdentityHost();
    // Both targets use the same loopback API, so the page address and the key are what tells them
    // apart in a test.
    settings.Override(OAuthConfig::kApiProductionKey, api);
    settings.Override(OAuthConfig::kApiMainKey, api);
    settings.Override(OAuthConfig::kPageProductionKey, kProdPage);
    settings.Override(OAuthConfig::kPageMainKey, kMainPage);
    settings.Override(OAuthConfig::kProjectIdKey, kProjectKey);
    settings.Override(OAuthConfig::kSandboxProjectIdKey, kSandboxKey);
    target_.target = BackendTarget::PROD;
    net_testing::UseHttp(harness_.GetEngine(), http_, target_);
    net::ServicesOf(harness_.GetEngine()).Use(services_);
    root_ = &harness_->CreateObject("PersistentManagers");
    oauth_ = &AddTolkOAuth(*root_);
  }

  std::string IdentityHost() const { return net_testing::HostOf(backend_, BackendService::Identity); }

  // The limit counts real time, since the loopback answers in real time whatever the game clock
  // does.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    return platform::test_support::StepUntilReal(harness_, done, limit);
  }

  // As Until, with game time passing only while no request is out, or
  // while the one out has been out for less than `outUs` of it: how much
  // game time a wait takes then depends on the game clock alone, never on
  // how fast the loopback answers.
  bool UntilOnGameTime(const std::function<bool()>& done, float frameSeconds, std::chrono::milliseconds limit,
                       std::int64_t outUs = 0) {
    return Until(
        [&] {
          // A frame time of 0 stops the game clock while the engine goes on stepping, so the
          // answer can still arrive. With outUs at 0 the clock stops as soon as a request is out.
          harness_.SetFrameTime(RequestOutFor(outUs) ? 0.0f : frameSeconds);
          return done();
        },
        limit);
  }
  // Whether a request has been out for `us` of game time or more.
  bool RequestOutFor(std::int64_t us) {
    const std::int64_t now = harness_->GetTime().ElapsedUs();
    for (const auto& exchange : http_.exchanges) {
      // With us at 0, a request sent in this very frame already counts, as 0 >= 0 holds.
      if (!exchange.doneUs && now - exchange.sentUs >= us) return true;
    }
    return false;
  }

  TolkOAuthManager::ResultCallback Record() {
    // Results are collected, not overwritten, so a test can see that a second one came or that
    // none did.
    return [this](const TolkOAuthDTO& result) { results_.push_back(result); };
  }

  // The status requests sent so far.
  std::vector<TimedHttp::Exchange> StatusRequests() const {
    std::vector<TimedHttp::Exchange> found;
    for (const auto& exchange : http_.exchanges) {
      // The method is enough to tell the two kinds apart: the client creates an attempt with POST
      // and asks for its status with GET.
      if (exchange.request.method == platform::HttpMethod::Get) found.push_back(exchange);
    }
    return found;
  }
  bool AnsweredStatusRequests(std::size_t count) const {
    std::size_t answered = 0;
    // Counts answers and not sends: a request that is still out adds nothing.
    for (const auto& exchange : StatusRequests()) answered += exchange.doneUs ? 1U : 0U;
    return answered >= count;
  }

  // The creation answer comes from the script, so the attempt's id and key
  // are known before its first status request.
  void ScriptAttempt(const std::string& id = kScriptedId) {
    backend_.Once("POST", "oauth/authentications",
                  ScriptedReply::Identity(201, {{"id", id}, {"key", kScriptedKey}, {"status", "PENDING"}}, 201));
  }
  void ScriptStatus(ScriptedReply reply) {
    // Bound to the path of kScriptedId, so the attempt has to be scripted with that id. Two calls
    // in a row serve the first and the second poll.
    backend_.Once("GET", std::string("oauth/authentications/") + kScriptedId, std::move(reply));
  }

  // The order of the members matters: the harness comes before the HTTP wrappers and services
  // built on its engine, and members are destroyed in reverse order, so the engine outlives them.
  local_backend::LoopbackBackend backend_;
  local_backend::IdentityRoutes routes_{backend_, {kProjectKey, kSandboxKey}};
  platform::FakeCloud cloud_;
  engine::Harness harness_;
  platform::CurlHttp curl_{harness_.GetEngine()};
  TimedHttp http_{curl_, harness_.GetEngine()};
  core_testing::RecordingBackendTarget target_;
  platform::FakeServices services_{harness_.GetEngine(), cloud_};
  engine::Object* root_ = nullptr;
  TolkOAuthManager* oauth_ = nullptr;
  std::vector<TolkOAuthDTO> results_;
};

TEST_F(OAuthOverHttp, ACompletedAttemptGivesTheDecryptedTokenAndLeaksNoSecret) {
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  // Waiting for one answer first shows that a PENDING status gives no result and that the attempt
  // stays open until it is completed below.
  ASSERT_TRUE(Until([&] { return AnsweredStatusRequests(1); }));
  EXPECT_TRUE(results_.empty());
  routes_.CompleteAttemptAs("alice");
  ASSERT_TRUE(Until([&] { return !results_.empty(); }));
  ASSERT_EQ(results_.size(), 1U);
  const std::string token = routes_.TolkTokenOf("alice");
  EXPECT_TRUE(results_[0].IsSuccess()) << results_[0].error.value_or("");
  // Compared inside EXPECT_TRUE, so a failing check does not print the token.
  EXPECT_TRUE(results_[0].authToken == token);
  ASSERT_EQ(routes_.AttemptIds().size(), 1U);
  EXPECT_EQ(results_[0].authId, routes_.AttemptIds()[0]);
  EXPECT_EQ(oauth_->CurrentStatus(), std::string("SUCCESS"));
  EXPECT_TRUE(oauth_->HasAuthToken());

  const engine::Journal& journal = harness_.GetJournal();
  const std::string attemptKey = routes_.AttemptKey(routes_.AttemptIds()[0]).value_or("missing");
  // The device id is on the list because it is part of the log-in page address, which would reveal
  // it if the address were logged.
  for (const std::string& secret :
       {token, attemptKey, std::string(kProjectKey), std::string(kSandboxKey), harness_->GetDevice().deviceId}) {
    EXPECT_TRUE(platform::test_support::JournalHides(journal, secret));
  }
  EXPECT_EQ(platform::test_support::ThreadErrors(journal), 0U);
}

TEST_F(OAuthOverHttp, EveryRequestCarriesJsonAndTheTargetsKeyAndNoBody) {
  struct Case {
    BackendTarget target;
    std::string key;
    std::string page;
  };
  // DEV and STAGE share the sandbox key and the main page; PROD has its own pair.
  const std::vector<Case> cases = {{BackendTarget::PROD, kProjectKey, kProdPage},
                                   {BackendTarget::DEV, kSandboxKey, kMainPage},
                                   {BackendTarget::STAGE, kSandboxKey, kMainPage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(BackendTargetName(c.target));
    // Client and server each hold a target, and both are switched, so the key the client sends is
    // the one the server expects.
    target_.target = c.target;
    backend_.SetTarget(c.target);
    // Cleared for each target, so the loops below judge only the traffic of this one.
    http_.exchanges.clear();
    backend_.ClearRequests();
    results_.clear();
    routes_.KeepPending();
    oauth_->Authenticate(Record(), UrlType::LOGIN);
    ASSERT_TRUE(Until([&] { return AnsweredStatusRequests(2); }));
    // Ends the attempt, so the next target creates a new one; a pending attempt would only have
    // its page reopened.
    routes_.ExpireAttempts();
    ASSERT_TRUE(Until([&] { return !results_.empty(); }));
    EXPECT_EQ(results_.back().error, std::string("Error: Authentication attempt expired."));
    ASSERT_FALSE(services_.customTabs.Opened().empty());
    EXPECT_TRUE(services_.customTabs.Opened().back().url.starts_with(c.page + "/login?authId="));
    for (const auto& exchange : http_.exchanges) {
      EXPECT_EQ(exchange.request.contentType, "application/json");
      EXPECT_TRUE(exchange.request.body.empty());
      std::optional<std::string> key;
      for (const auto& header : exchange.request.headers) {
        if (header.name == "X-API-KEY") key = header.value;
      }
      EXPECT_TRUE(key == c.key) << "the request does not carry the target's key";
    }
    for (const auto& logged : backend_.Requests()) {
      EXPECT_EQ(logged.Header("Content-Type"), std::string("application/json"));
      EXPECT_TRUE(logged.body.empty());
      // Integer division: 201 for the creation and 200 for a status both give 2.
      EXPECT_EQ(logged.status / 100, 2);
    }
  }
}

TEST_F(OAuthOverHttp, AuthenticatingTwiceWhilePendingMakesOneAttemptAndAnswersTheLatestCaller) {
  std::vector<TolkOAuthDTO> first;
  oauth_->Authenticate([&](const TolkOAuthDTO& result) { first.push_back(result); }, UrlType::LOGIN);
  ASSERT_TRUE(Until([&] { return AnsweredStatusRequests(1); }));
  oauth_->Authenticate(Record(), UrlType::REGISTER);
  // Checked without a wait, because the page of a pending attempt opens inside the call. There are
  // two pages but one attempt.
  ASSERT_EQ(services_.customTabs.Opened().size(), 2U);
  const std::string id = routes_.AttemptIds().at(0);
  // A search with rfind from position 0 can match only at the start, so the result 0 means that
  // the address begins with this text.
  EXPECT_EQ(services_.customTabs.Opened()[0].url.rfind(std::string(kProdPage) + "/login?authId=" + id, 0), 0U);
  EXPECT_EQ(services_.customTabs.Opened()[1].url.rfind(std::string(kProdPage) + "/signup?authId=" + id, 0), 0U);
  routes_.CompleteAttemptAs("bob");
  ASSERT_TRUE(Until([&] { return !results_.empty(); }));
  // The second call replaced the callback, so the first caller hears nothing.
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(results_[0].authToken == routes_.TolkTokenOf("bob"));
  EXPECT_EQ(routes_.AttemptIds().size(), 1U);
}

TEST_F(OAuthOverHttp, PollsAtOnceThenASecondAfterEachAnswer) {
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  // Each request out takes up to three frames of game time: a delay timed
  // from the send would come short of a second after the answer, and a
  // slow loopback cannot run the attempt's ten minutes out meanwhile.
  const std::int64_t frameUs = 100000;
  // Frames last 0.1 s and the clock stops once a request has been out for 0.3 s of game time. Four
  // answers give the three gaps checked below.
  ASSERT_TRUE(UntilOnGameTime([&] { return AnsweredStatusRequests(4); }, 0.1f, std::chrono::seconds(20), 3 * frameUs));
  const TimedHttp::Exchange& creation = http_.exchanges.at(0);
  ASSERT_EQ(creation.request.method, platform::HttpMethod::Post);
  const std::vector<TimedHttp::Exchange> polls = StatusRequests();
  // Equal to the microsecond, as the first status request leaves in the frame in which the
  // creation answer arrives.
  EXPECT_EQ(polls[0].sentUs, *creation.doneUs) << "the first status request waits";
  for (std::size_t i = 1; i < 4; ++i) {
    const std::int64_t gap = polls[i].sentUs - *polls[i - 1].doneUs;
    // A delay can end only on a frame, so a gap may exceed one second by less than one frame: from
    // 1,000,000 up to but not including 1,100,000 us.
    EXPECT_GE(gap, 1000000) << "status request " << i;
    EXPECT_LT(gap, 1000000 + frameUs) << "status request " << i;
  }
}

TEST_F(OAuthOverHttp, APlatformPendingForeverEndsAfterTenMinutesOfGameTime) {
  std::int64_t answeredUs = 0;
  oauth_->Authenticate(
      [&](const TolkOAuthDTO& result) {
        // Taken inside the callback, so it is the moment of the report and not that of the end of
        // the wait.
        answeredUs = harness_->GetTime().ElapsedUs();
        results_.push_back(result);
      },
      UrlType::LOGIN);
  // With half-second frames, the 600 s take about 1,200 frames in which the clock moves, plus
  // those spent waiting for answers with the clock stopped.
  ASSERT_TRUE(UntilOnGameTime([&] { return !results_.empty(); }, 0.5f, std::chrono::seconds(120)));
  EXPECT_EQ(results_[0].error, std::string("Error: Max polling attempts reached."));
  EXPECT_TRUE(results_[0].authToken.empty());
  const std::vector<TimedHttp::Exchange> polls = StatusRequests();
  // The first status request leaves when polling starts, so its time serves as the start of the
  // 600 s, or 600,000,000 us.
  const std::int64_t started = polls.at(0).sentUs;
  EXPECT_GE(answeredUs - started, 600000000);
  for (const auto& poll : polls) EXPECT_LT(poll.sentUs - started, 600000000) << "a request after the limit";
  EXPECT_GT(polls.size(), 1U);
  EXPECT_EQ(oauth_->CurrentStatus(), std::string("EXPIRED"));
}

TEST_F(OAuthOverHttp, EachFailureEndsTheAttemptWithItsText) {
  // Valid Base64 of 43 bytes, one short of the minimum of 44: it gets past the decoding and fails
  // at the size check.
  const std::string tooShort = platform::Base64Encode(platform::AsBytes(std::string(43, '\x07')));
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::string error;  // the whole text, or its start when it ends in ": "
  };
  const std::vector<Case> cases = {
      {"expired", [&] { routes_.ExpireAttempts(); }, "Error: Authentication attempt expired."},
      {"a 43-byte token",
       [&] {
         // The creation is scripted as well, because the scripted status reply is bound to a fixed
         // id.
         ScriptAttempt();
         ScriptStatus(
             ScriptedReply::Identity(200, {{"id", kScriptedId}, {"status", "SUCCESS"}, {"authToken", tooShort}}));
       },
       "Error decrypting auth token: An error occurred during decryption."},
      {"a token that is not Base64",
       [&] {
         ScriptAttempt();
         ScriptStatus(ScriptedReply::Identity(200, {{"id", kScriptedId}, {"status", "SUCCESS"}, {"authToken", "%%"}}));
       },
       "Error decrypting auth token: Invalid input format. Expected Base64 string."},
      {"a wrong key", [&] { oauth_->oAuthConfig.projectId = "not-the-key"; },
       "Error sending web request: HTTP/1.1 401"},
      {"a status answer that is not JSON",
       [&] {
         ScriptAttempt();
         ScriptStatus(ScriptedReply::NotJson());
       },
       "Error sending web request: the answer is not JSON of the expected shape"},
      {"a status answer without payload",
       [&] {
         ScriptAttempt();
         ScriptStatus(ScriptedReply::Identity(200));
       },
       "Error sending web request: the answer holds no payload"},
      {"a status member of the wrong type",
       [&] {
         ScriptAttempt();
         ScriptStatus(ScriptedReply::Identity(200, {{"id", kScriptedId}, {"status", 5}}));
       },
       "Error sending web request: the answer is not JSON of the expected shape at "},
      {"a creation answer without key",
       [&] {
         backend_.Once("POST", "oauth/authentications",
                       ScriptedReply::Identity(201, {{"id", kScriptedId}, {"status", "PENDING"}}, 201));
       },
       "Error sending web request: the new attempt has no id or no key"},
      {"a server error", [&] { backend_.Once("POST", "oauth/authentications", ScriptedReply::HttpStatus(500)); },
       "Error sending web request: HTTP/1.1 500"},
      {"a refused connection", [&] { backend_.Close(BackendService::Identity); }, "Error sending web request: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results_.clear();
    // Earlier cases may have expired the attempts or changed the key, so both are put back before
    // the case arranges its own failure.
    routes_.KeepPending();
    oauth_->oAuthConfig.projectId = kProjectKey;
    c.arrange();
    oauth_->Authenticate(Record(), UrlType::LOGIN);
    ASSERT_TRUE(Until([&] { return !results_.empty(); }));
    ASSERT_EQ(results_.size(), 1U) << results_.back().error.value_or("success");
    ASSERT_TRUE(results_[0].error.has_value());
    // Such an expected text is only a beginning. The size check below then asks for more behind
    // it, such as the reason or the place in the JSON.
    if (c.error.ends_with(": ") || c.error.ends_with(" at ")) {
      EXPECT_TRUE(results_[0].error->starts_with(c.error)) << *results_[0].error;
      EXPECT_GT(results_[0].error->size(), c.error.size());
    } else {
      EXPECT_EQ(*results_[0].error, c.error);
    }
    EXPECT_TRUE(results_[0].authToken.empty());
    // The next case depends on this too: with a status still PENDING, its log-in call would reopen
    // the old page and create no attempt.
    EXPECT_EQ(oauth_->CurrentStatus(), std::string("EXPIRED"));
    // Takes back the closed port of the refused connection; the call is made after the other cases
    // too.
    ASSERT_TRUE(backend_.Reopen(BackendService::Identity));
    // Nothing more comes for the ended attempt.
    harness_.Step(3);
    EXPECT_EQ(results_.size(), 1U);
  }
}

TEST_F(OAuthOverHttp, AnErrorAfterASuccessCarriesNoTokenAndTheLogOutForgetsIt) {
  // Arranged before an attempt exists, so it applies to the one that the log-in creates.
  routes_.CompleteAttemptAs("carol");
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  ASSERT_TRUE(Until([&] { return !results_.empty(); }));
  ASSERT_TRUE(results_[0].IsSuccess());
  routes_.ExpireAttempts();
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  ASSERT_TRUE(Until([&] { return results_.size() == 2; }));
  EXPECT_EQ(results_[1].error, std::string("Error: Authentication attempt expired."));
  EXPECT_TRUE(results_[1].authToken.empty());
  // Index 1 is the second attempt: the error names the attempt that failed and not the earlier
  // success.
  EXPECT_EQ(results_[1].authId, routes_.AttemptIds().at(1));
  // The failed attempt leaves the earlier token in the client, although its result carried none;
  // the log-out call below drops it.
  EXPECT_TRUE(oauth_->HasAuthToken());
  oauth_->ForgetAuthToken();
  EXPECT_FALSE(oauth_->HasAuthToken());
}

TEST_F(OAuthOverHttp, EndRequestCancelsOnlyAPendingAttempt) {
  // Before the first log-in there is no status at all, which counts as not pending.
  EXPECT_FALSE(oauth_->EndRequest());
  EXPECT_TRUE(results_.empty());
  EXPECT_TRUE(http_.exchanges.empty());
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  EXPECT_FALSE(oauth_->EndRequest()) << "the attempt is still being created";
  ASSERT_TRUE(Until([&] { return AnsweredStatusRequests(1); }));
  EXPECT_TRUE(oauth_->EndRequest());
  ASSERT_EQ(results_.size(), 1U);
  EXPECT_EQ(results_[0].error, std::string("FOCUSED_GAME"));
  EXPECT_TRUE(results_[0].authToken.empty());
  EXPECT_EQ(oauth_->CurrentStatus(), std::string("EXPIRED"));
  EXPECT_FALSE(oauth_->EndRequest());
  const std::size_t sent = StatusRequests().size();
  harness_.SetFrameTime(0.25f);
  // Twelve frames of 0.25 s make 3 s, enough for several polls if the task went on; at most one
  // more is accepted.
  harness_.Step(12);
  EXPECT_LE(StatusRequests().size(), sent + 1) << "polling goes on after the cancel";
  EXPECT_EQ(results_.size(), 1U);
}

TEST_F(OAuthOverHttp, ALateAnswerAfterACancelStillReachesTheCallback) {
  ScriptAttempt();
  ScriptStatus(ScriptedReply::Identity(200, {{"id", kScriptedId}, {"status", "PENDING"}}));
  const std::vector<unsigned char> nonce(12, 0x5A);
  // Sealed with the key that the scripted creation hands out, so the client can open it with the
  // attempt key it stored.
  const std::string sealed =
      local_backend::IdentityRoutes::EncryptToken("late-token-XYZ", kScriptedKey, "SaltSaltSaltSalt", nonce);
  // The reply is held back, which leaves time for the cancel while the request is out.
  ScriptStatus(
      ScriptedReply::Identity(200, {{"id", kScriptedId}, {"status", "SUCCESS"}, {"authToken", sealed}}).After(300));
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  ASSERT_TRUE(Until([&] {
    // True only while the second status request has been sent and not yet answered.
    const auto polls = StatusRequests();
    return polls.size() == 2 && !polls[1].doneUs;
  }));
  EXPECT_TRUE(oauth_->EndRequest());
  ASSERT_TRUE(Until([&] { return results_.size() == 2; }));
  // One attempt gives two results here: the error of the cancel at once, then the success, because
  // the answer to a request already sent is still handled.
  EXPECT_EQ(results_[0].error, std::string("FOCUSED_GAME"));
  EXPECT_TRUE(results_[1].IsSuccess());
  EXPECT_EQ(results_[1].authToken, "late-token-XYZ");
}

TEST_F(OAuthOverHttp, TheAttemptIdIsOnePathSegmentOfTheStatusRequest) {
  // The slash, question mark and hash would each split the path or end it if they were not
  // encoded.
  ScriptAttempt("a/b?c=1#d");
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  // The server has no attempt with this id, so the 404 on the status request ends the log-in with
  // an error.
  ASSERT_TRUE(Until([&] { return !results_.empty(); }));
  const auto polls = backend_.Requests();
  ASSERT_EQ(polls.size(), 2U);
  EXPECT_EQ(polls[1].target, "/api/oauth/authentications/a%2Fb%3Fc%3D1%23d");
  EXPECT_EQ(polls[1].status, 404) << "no other route answered it";
}

TEST_F(OAuthOverHttp, TheLogInPageAddressEncodesEveryValue) {
  engine::DeviceProfile device = harness_->GetDevice();
  // The space, slash, ampersand and equals sign would each change the address if they were put in
  // as they are.
  device.deviceId = "dev ice/1&x=2";
  harness_.SetDevice(device);
  ScriptAttempt("id 7");
  // Answers each poll with PENDING, so the attempt is still open when the second log-in call
  // reopens its page.
  backend_.Always("GET", "oauth/authentications/id%207",
                  ScriptedReply::Identity(200, {{"id", "id 7"}, {"status", "PENDING"}}));
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  ASSERT_TRUE(Until([&] { return AnsweredStatusRequests(1); }));
  const std::string withoutReferral = std::string(kProdPage) +
                                      "/login?authId=id%207&deviceId=dev%20ice%2F1%26x%3D2&platform=android"
                                      "&appIdentifier=com.skarnhold.client";
  ASSERT_EQ(services_.customTabs.Opened().size(), 1U);
  EXPECT_EQ(services_.customTabs.Opened()[0].url, withoutReferral);
  // The referral is read whenever an address is built, so a code that comes in during the attempt
  // shows in the reopened page.
  root_->Get<DeepLinkHandler>()->HandleReferalCode("a&b=c");
  oauth_->Authenticate(Record(), UrlType::LOGIN);
  ASSERT_EQ(services_.customTabs.Opened().size(), 2U);
  EXPECT_EQ(services_.customTabs.Opened()[1].url, withoutReferral + "&referral=a%26b%3Dc");
  const platform::CustomTabRequest& tab = services_.customTabs.Opened()[1];
  EXPECT_EQ(tab.toolbarColor, "#1E192E");
  EXPECT_TRUE(tab.showTitle);
  EXPECT_TRUE(tab.hideUrlBarOnScroll);
  EXPECT_TRUE(tab.shareStateOff);
  // The encoded form is searched for, as that is how the id would look if the page address had
  // been logged.
  EXPECT_TRUE(platform::test_support::JournalHides(harness_.GetJournal(), "dev%20ice"));
}

TEST_F(OAuthOverHttp, AQrLogInShowsThePageForBothAsTheEncodersPixels) {
  std::vector<engine::TextureRef> shown;
  // LOGIN is passed on purpose: a new QR attempt ignores it, so the address below goes from the
  // base straight to the query.
  oauth_->AuthenticateWithQR(
      Record(), [&](const engine::TextureRef& texture) { shown.push_back(texture); }, UrlType::LOGIN);
  ASSERT_TRUE(Until([&] { return !shown.empty(); }));
  EXPECT_TRUE(services_.customTabs.Opened().empty());
  EXPECT_EQ(oauth_->PresentationMode(), "QR");
  const std::string url = oauth_->BuildLoginUrl(UrlType::BOTH);
  EXPECT_EQ(url.rfind(std::string(kProdPage) + "?authId=" + routes_.AttemptIds().at(0) + "&", 0), 0U);
  const engine::TextureRef& texture = shown[0];
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(texture->width, 512);
  ASSERT_EQ(texture->height, 512);
  // Drawn from the same address by the platform's own encoder, so the texture is compared with the
  // code it should show and not merely checked for its size.
  const auto image = platform::RenderQr(platform::EncodeQr(url).Value(), 512, 512, 1);
  ASSERT_TRUE(image.Ok());
  int differing = 0;
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const platform::Rgba32 want = image.Value().At(x, y);
      const engine::Color32 got = texture->GetPixel(x, 511 - y);  // the texture's rows run from the bottom
      // Mismatches are counted, so a wrong picture gives one failed check and not up to 262,144 of
      // them.
      differing += (got.r != want.r || got.g != want.g || got.b != want.b || got.a != want.a) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  // Asked again while pending: the same attempt, shown again.
  oauth_->AuthenticateWithQR(
      Record(), [&](const engine::TextureRef& again) { shown.push_back(again); }, UrlType::REGISTER);
  // Needs no wait: the code of a pending attempt is shown inside the call.
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(routes_.AttemptIds().size(), 1U);
}

TEST_F(OAuthOverHttp, WithoutInAppTabsThePageOpensInTheBrowser) {
  services_.customTabs.MakeUnavailable("no browser supports tabs");
  oauth_->Authenticate(Record(), UrlType::REGISTER);
  ASSERT_TRUE(Until([&] { return !services_.browser.Opened().empty(); }));
  EXPECT_EQ(services_.browser.Opened()[0].rfind(std::string(kProdPage) + "/signup?authId=", 0), 0U);
  const std::vector<std::string> errors = net_testing::ErrorLines(harness_);
  // Falling back to the browser still logs the tab that failed, exactly once, although the page
  // did open.
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0], "Failed to open Android Custom Tab: no browser supports tabs");
}

TEST(DeepLinkHandler, KeepsTheFirstCodeAndSavesItAtOnce) {
  engine::Harness harness;
  DeepLinkHandler& handler = harness->CreateObject("DeepLinks").Add<DeepLinkHandler>();
  EXPECT_EQ(handler.GetDeepLinkReferralParam(), "");
  handler.HandleReferalCode("");
  // An empty code stores nothing, so it does not take the place of the first real one.
  EXPECT_FALSE(harness->GetPrefs().HasKey("DPReferralParam"));
  handler.HandleReferalCode("FIRST");
  handler.HandleReferalCode("SECOND");
  EXPECT_EQ(handler.GetDeepLinkReferralParam(), "FIRST");
  // The value is read back after a restart, with no save call in between, to show that handling
  // the code already stored it.
  harness.Restart();
  EXPECT_EQ(harness->GetPrefs().GetString("DPReferralParam"), "FIRST");
}

}  // namespace
}  // namespace account
