// The connectivity probe answers on the main thread: a resolvable name
// succeeds, an empty or unresolvable one fails, and nothing completes
// before the dispatcher has run.
#include "platform/http/connectivity_probe.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "platform/http/http_pacing.h"
#include "platform/testing/real_time_wait.h"

namespace platform {
namespace {

TEST(ConnectivityProbe, AnswersOnTheMainThread) {
  struct Case {
    const char* host;
    bool resolves;
  };
  const Case cases[] = {{"localhost", true}, {"127.0.0.1", true}, {"", false}};
  for (const Case& c : cases) {
    engine::Harness harness;
    ConnectivityProbe probe(harness.GetEngine());
    engine::AsyncResult<bool> result = probe.Probe(c.host);
    ASSERT_TRUE(test_support::StepUntilReal(harness, [&] { return result.IsDone(); })) << c.host;
    const bool* resolved = result.Value();
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(*resolved, c.resolves) << c.host;
  }
}

TEST(ConnectivityProbe, InLockStepAnswersInTheNextFrame) {
  engine::Harness harness;
  harness->Facility<HttpPacing>().lockStep = true;
  ConnectivityProbe probe(harness.GetEngine());
  engine::AsyncResult<bool> result = probe.Probe("localhost");
  EXPECT_TRUE(result.IsPending());
  ASSERT_TRUE(harness.Step());
  const bool* resolved = result.Value();
  ASSERT_NE(resolved, nullptr);
  EXPECT_TRUE(*resolved);
}

}  // namespace
}  // namespace platform
