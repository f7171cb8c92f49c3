// The cheat command's post: a success hands the answer's player data to
// the sink, a refusal is logged and applies nothing.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "net/rest/rest_client_helper.h"
#include "net/rest/rest_transport.h"
#include "net/testing/rest_fixture.h"
#include "platform/testing/fake_http.h"

namespace net {
namespace {

using platform::FakeHttpAnswer;
using platform::HttpMethod;

// `harness_` is declared before `http_` because members are built in declaration order and the
// fake takes its engine from the harness. `applied_` counts calls of the sink, `actions_` runs of
// the caller's action, so a test can tell the two steps apart.
class PostCheat : public ::testing::Test {
 protected:
  PostCheat() {
    net_testing::ConfigureHosts(harness_->Facility<core::ClientSettings>());
    net_testing::UseHttp(harness_.GetEngine(), http_, target_);
    // The sink captures `this` and counts without looking at the data: the tests check whether
    // something was applied, not what.
    harness_->Facility<RestTransport>().cheatPlayerDataSink = [this](const Model::PlayerData&) { ++applied_; };
  }

  engine::Harness harness_;
  platform::FakeHttp http_{harness_.GetEngine()};
  core_testing::RecordingBackendTarget target_;
  int applied_ = 0;
  int actions_ = 0;
};

TEST_F(PostCheat, ASuccessHandsThePlayerDataOnThenRunsTheAction) {
  http_.Once(HttpMethod::Post, "/api/cheats", FakeHttpAnswer::Reply(200, R"({"code":0,"payload":{}})"));
  auto outcome = RestClientHelper::PostCheat("gold 100", [this] { ++actions_; });
  // The request is recorded during the call, so it can be checked before a frame has run.
  ASSERT_EQ(http_.Requests().size(), 1U);
  EXPECT_EQ(http_.Requests()[0].body, "gold 100");
  EXPECT_EQ(http_.Requests()[0].contentType, "text/plain");
  // The result completes after the callbacks, so both counters are final here.
  ASSERT_TRUE(harness_.StepUntil([&] { return outcome.IsDone(); }, 100));
  EXPECT_EQ(applied_, 1);
  EXPECT_EQ(actions_, 1);
}

TEST_F(PostCheat, ANonZeroCodeIsLoggedAndChangesNothing) {
  // The status is 200, so the refusal arrives through the success callback with code 25, not as an
  // HTTP failure.
  http_.Once(HttpMethod::Post, "/api/cheats",
             FakeHttpAnswer::Reply(200, R"({"code":25,"strCode":"NOT_ENOUGH_CURRENCY","payload":{}})"));
  auto outcome = RestClientHelper::PostCheat("gold -1", [this] { ++actions_; });
  ASSERT_TRUE(harness_.StepUntil([&] { return outcome.IsDone(); }, 100));
  EXPECT_EQ(applied_, 0);
  EXPECT_EQ(actions_, 0);
  const auto errors = net_testing::ErrorLines(harness_);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "Failed to apply cheat: NOT_ENOUGH_CURRENCY");
}

}  // namespace
}  // namespace net
