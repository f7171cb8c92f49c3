// The local backend as the client's real HTTP transport sees it.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "engine/core/harness.h"
#include "platform/http/curl_http.h"
#include "platform/testing/http_request.h"
#include "platform/testing/real_time_wait.h"

namespace local_backend {
namespace {

using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;

HttpRequest Get(std::string url) { return platform::test_support::Request(HttpMethod::Get, std::move(url)); }

class BackendOverHttp : public ::testing::Test {
 protected:
  LoopbackBackend backend_;
  engine::Harness harness_;
  platform::CurlHttp http_{harness_.GetEngine()};
};

TEST_F(BackendOverHttp, ManyRequestsInFlightOverAllListenersEachGetTheirOwnAnswer) {
  constexpr int kCount = 200;
  std::vector<engine::AsyncResult<HttpResponse>> results;
  std::vector<int> calls(kCount, 0);
  for (int i = 0; i < kCount; ++i) {
    const std::string path = "items/" + std::to_string(i);
    backend_.Always("GET", path, ScriptedReply::Success(i));
    const BackendService service = kBackendServices[static_cast<std::size_t>(i) % kBackendServices.size()];
    results.push_back(http_.Send(Get(backend_.BaseAddress(service) + "/" + path)));
    results.back().Then([&calls, i](const auto&) { ++calls[static_cast<std::size_t>(i)]; });
  }
  ASSERT_TRUE(platform::test_support::StepUntilReal(
      harness_, [&] { return http_.InFlight() == 0; }, std::chrono::seconds(30)));
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    const HttpResponse* answer = results[static_cast<std::size_t>(i)].Value();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->status, 200) << answer->faultText;
    EXPECT_EQ(nlohmann::json::parse(answer->body, nullptr, false)["payload"], i);
    EXPECT_EQ(calls[static_cast<std::size_t>(i)], 1);
  }
  const auto logged = backend_.Requests();
  ASSERT_EQ(logged.size(), static_cast<std::size_t>(kCount));
  for (const LoggedRequest& request : logged) {
    const int index = std::stoi(request.Route().substr(std::string("items/").size()));
    EXPECT_EQ(request.listener, kBackendServices[static_cast<std::size_t>(index) % kBackendServices.size()]);
  }
  EXPECT_EQ(harness_.GetJournal().Count("http"), static_cast<std::size_t>(kCount));
}

TEST_F(BackendOverHttp, AClosedListenerIsARefusalAndADelayPastTheTimeOutATimeOut) {
  backend_.Always("GET", "slow", ScriptedReply::Success().After(5000));
  HttpRequest slow = Get(backend_.BaseAddress(BackendService::Validator) + "/slow");
  slow.timeoutMs = 200;
  auto timedOut = http_.Send(slow);
  const std::string identity = backend_.BaseAddress(BackendService::Identity);
  backend_.Close(BackendService::Identity);
  auto refused = http_.Send(Get(identity + "/public/time"));
  ASSERT_TRUE(platform::test_support::StepUntilReal(harness_, [&] { return timedOut.IsDone() && refused.IsDone(); }));
  const HttpResponse late = timedOut.Value() != nullptr ? *timedOut.Value() : HttpResponse{};
  const HttpResponse none = refused.Value() != nullptr ? *refused.Value() : HttpResponse{};
  EXPECT_EQ(late.fault, platform::HttpFault::TimeOut);
  EXPECT_EQ(none.fault, platform::HttpFault::Refused);
  EXPECT_EQ(none.status, 0);
}

}  // namespace
}  // namespace local_backend
