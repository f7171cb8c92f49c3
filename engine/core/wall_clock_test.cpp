/*
 * Checks that the fake clock follows unscaled frame time and survives a restart, and that calendar
 * conversion gives the expected fields and returns to the same millisecond.
 */
#include "engine/core/wall_clock.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace engine {
namespace {

TEST(WallClockTest, TheFakeClockMovesWithRealFrameTime) {
  Harness h;
  h.SetUtcNow(1000);
  h.SetFrameTime(0.25f);
  // With scaled time held, two frames of 250 ms must still take the clock from 1000 to 1500.
  h.SetTimeScale(0.0f);
  h.Step(2);
  EXPECT_EQ(h->GetClock().UtcNowMs(), 1500);
  h.SetLocalOffset(-3 * 3600 * 1000);
  EXPECT_EQ(h->GetClock().LocalNowMs(), 1500 - 3 * 3600 * 1000);
  h.Restart();
  EXPECT_EQ(h->GetClock().UtcNowMs(), 1500) << "a restart does not turn the world clock back";
}

TEST(WallClockTest, CivilTimeConversionsRoundTrip) {
  struct Case {
    std::int64_t ms;
    CivilTime civil;
  };
  // The epoch, a leap day in a century year, the last millisecond of a year, and the millisecond
  // before the epoch, which needs division that rounds down.
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0, 4}},
      {951782400000, {2000, 2, 29, 0, 0, 0, 0, 2}},
      {1767225599999, {2025, 12, 31, 23, 59, 59, 999, 3}},
      {-1, {1969, 12, 31, 23, 59, 59, 999, 3}},
  };
  for (const Case& c : cases) {
    const CivilTime got = ToCivil(c.ms);
    EXPECT_EQ(got.year, c.civil.year) << c.ms;
    EXPECT_EQ(got.month, c.civil.month) << c.ms;
    EXPECT_EQ(got.day, c.civil.day) << c.ms;
    EXPECT_EQ(got.hour, c.civil.hour) << c.ms;
    EXPECT_EQ(got.minute, c.civil.minute) << c.ms;
    EXPECT_EQ(got.second, c.civil.second) << c.ms;
    EXPECT_EQ(got.millisecond, c.civil.millisecond) << c.ms;
    EXPECT_EQ(got.weekday, c.civil.weekday) << c.ms;
    EXPECT_EQ(FromCivil(got), c.ms);
  }
}

}  // namespace
}  // namespace engine
