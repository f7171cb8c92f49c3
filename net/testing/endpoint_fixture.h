// Test support for the endpoint groups: the REST client over FakeHttp on
// the PROD target, with the last request at hand and a helper that steps
// frames until every request has its answer.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "net/testing/rest_fixture.h"
#include "platform/testing/fake_http.h"

namespace net_testing {

inline constexpr const char* kValidatorBase = "https://validator.prod.test/api/";

class EndpointTest : public ::testing::Test {
 protected:
  EndpointTest() {
    ConfigureHosts(harness_->Facility<core::ClientSettings>());
    target_.target = BackendTarget::PROD;
    UseHttp(harness_.GetEngine(), http_, target_);
  }

  const platform::HttpRequest& Last() const { return http_.Requests().back(); }
  // The last request's address after the validator's base.
  std::string LastPath() const {
    const std::string& url = Last().url;
    const std::string base = kValidatorBase;
    return url.rfind(base, 0) == 0 ? url.substr(base.size()) : url;
  }
  void Finish() {
    ASSERT_TRUE(harness_.StepUntil([&] { return http_.Pending() == 0; }, 100));
  }
  // Answers `path` (after "/api/") once with HTTP 200 and `body`.
  void Answer(platform::HttpMethod method, const std::string& path, std::string body) {
    http_.Once(method, "/api/" + path, platform::FakeHttpAnswer::Reply(200, std::move(body)));
  }

  engine::Harness harness_;
  platform::FakeHttp http_{harness_.GetEngine()};
  core_testing::RecordingBackendTarget target_;
};

}  // namespace net_testing
