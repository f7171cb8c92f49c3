/*
 * Draws 2000 rounds from one seeded generator, checking each value against its range, then
 * compares two generators that share a seed.
 */
#include "engine/core/engine_random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(EngineRandomTest, RangesHoldTheirEndsAndTheSeedFixesTheSequence) {
  EngineRandom r(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Int(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ints.insert(v);
    const float f = r.Float(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    const Vec2 p = r.InDisc();
    ASSERT_LE(p.SqrLength(), 1.0f + 1e-6f);
  }
  // Int(-2, 3) can give only -2, -1, 0, 1 and 2, so five distinct values show that every allowed
  // one turned up.
  EXPECT_EQ(ints.size(), 5u);
  EXPECT_EQ(r.Int(4, 4), 4) << "an empty range gives its minimum";
  EXPECT_EQ(r.Int(4, 1), 4);
  EXPECT_EQ(r.Float(2.0f, 2.0f), 2.0f);

  EngineRandom a(42);
  EngineRandom b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Int(0, 1000000), b.Int(0, 1000000));
}

}  // namespace
}  // namespace engine
