/*
 * Checks that a seat is found by engine and type together, and that each new one starts from zero.
 */
#include "engine/core/engine_seat.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Without an initialiser here, the zero count relies on the seat's own `T value{}`.
struct Counter {
  int count;
};
struct OtherCounter {
  int count;
};

TEST(EngineSeatTest, EachEngineKeepsOneValueInitialisedSeatPerType) {
  Engine first;
  Counter& seat = SeatOf<Counter>(first);
  EXPECT_EQ(seat.count, 0);
  seat.count = 5;
  EXPECT_EQ(&SeatOf<Counter>(first), &seat);
  EXPECT_EQ(SeatOf<OtherCounter>(first).count, 0);

  Engine second;
  EXPECT_NE(&SeatOf<Counter>(second), &seat);
  EXPECT_EQ(SeatOf<Counter>(second).count, 0);
  EXPECT_EQ(SeatOf<Counter>(first).count, 5);
}

}  // namespace
}  // namespace engine
