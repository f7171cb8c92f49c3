#include "sim/values/fifo_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Raid {
namespace {

std::vector<int> Values(const FifoQueue<int>& queue) { return std::vector<int>(queue.begin(), queue.end()); }

// Interleaved puts and takes, long enough that the storage is compacted
// while values wait: every value comes out once, in the order it went in.
TEST(FifoQueueTest, ValuesComeOutInTheOrderTheyWentIn) {
  FifoQueue<int> queue;
  EXPECT_TRUE(queue.empty());
  int next = 0;
  int expected = 0;
  for (int step = 0; step < 300; ++step) {
    // Two in, then one or two out: the queue grows slowly.
    queue.push_back(next++);
    queue.push_back(next++);
    for (int take = 0; take < 1 + step % 2; ++take) {
      ASSERT_FALSE(queue.empty());
      EXPECT_EQ(queue.front(), expected++);
      queue.pop_front();
    }
    ASSERT_EQ(queue.size(), static_cast<std::size_t>(next - expected));
  }
  std::vector<int> rest;
  for (int value = expected; value < next; ++value) rest.push_back(value);
  EXPECT_EQ(Values(queue), rest);
  while (!queue.empty()) {
    EXPECT_EQ(queue.front(), expected++);
    queue.pop_front();
  }
  EXPECT_EQ(expected, next);
  // A drained queue takes values again.
  queue.append(rest.begin(), rest.begin() + 2);
  EXPECT_EQ(Values(queue), std::vector<int>(rest.begin(), rest.begin() + 2));
}

TEST(FifoQueueTest, EqualityLooksAtTheWaitingValuesOnly) {
  const std::vector<int> values = {4, 5, 6};
  FifoQueue<int> taken(values.begin(), values.end());
  taken.pop_front();
  FifoQueue<int> rest;
  rest.assign(values.begin() + 1, values.end());
  EXPECT_TRUE(taken == rest);
  rest.push_back(7);
  EXPECT_FALSE(taken == rest);
  EXPECT_TRUE(FifoQueue<int>() == FifoQueue<int>(values.begin(), values.begin()));
}

// A value that was taken out is no longer held by the queue.
TEST(FifoQueueTest, ATakenValueIsReleased) {
  FifoQueue<std::shared_ptr<int>> queue;
  const auto first = std::make_shared<int>(1);
  queue.push_back(first);
  queue.push_back(std::make_shared<int>(2));
  queue.pop_front();
  EXPECT_EQ(first.use_count(), 1);
  EXPECT_EQ(*queue.front(), 2);
}

}  // namespace
}  // namespace Raid
