/*
 * Steps a harness with chosen frame times and scales, checking that the scale touches scaled time
 * alone and that fixed steps follow the scaled time added up so far.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace engine {
namespace {

TEST(TimeTest, ScaleChangesScaledTimeOnly) {
  Harness h;
  h.SetFrameTime(0.1f);
  h.SetTimeScale(0.5f);
  h.Step(4);
  const Time& t = h->GetTime();
  EXPECT_FLOAT_EQ(t.Delta(), 0.05f);
  EXPECT_FLOAT_EQ(t.UnscaledDelta(), 0.1f);
  EXPECT_EQ(t.ElapsedUs(), 200000);
  EXPECT_EQ(t.RealUs(), 400000);
  EXPECT_EQ(t.FrameCount(), 4);
  h.SetTimeScale(-3.0f);
  EXPECT_EQ(t.TimeScale(), 0.0f) << "a negative scale holds time";
}

TEST(TimeTest, FixedStepsRunAsScaledTimeAllows) {
  Harness h;
  int steps = 0;
  h->AddPass(FrameStep::Fixed, "count", [&] { ++steps; });
  struct Case {
    float frame;
    float scale;
    int expected;  // cumulative
  };
  // Scaled time adds up to 50, 100, 110, 110 and 120 ms, so 20 ms steps total 2, 5, 5, 5 and 6;
  // the frame at scale 0 adds none.
  for (const Case c :
       {Case{0.05f, 1.0f, 2}, Case{0.05f, 1.0f, 5}, Case{0.01f, 1.0f, 5}, Case{0.1f, 0.0f, 5}, Case{0.01f, 1.0f, 6}}) {
    h.SetFrameTime(c.frame);
    h.SetTimeScale(c.scale);
    h.Step();
    EXPECT_EQ(steps, c.expected) << "frame " << c.frame << " scale " << c.scale;
  }
}

}  // namespace
}  // namespace engine
