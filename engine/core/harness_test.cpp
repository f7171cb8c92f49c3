#include "engine/core/harness.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HarnessTest, StepUntilFailsPastItsLimit) {
  Harness h;
  EXPECT_FALSE(h.StepUntil([] { return false; }, 5));
  EXPECT_EQ(h->GetTime().FrameCount(), 5);
  EXPECT_TRUE(h.StepUntil([&] { return h->GetTime().FrameCount() == 7; }, 5));
}

}  // namespace
}  // namespace engine
