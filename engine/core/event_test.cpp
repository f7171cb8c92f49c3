/*
 * Checks the order of an event's handlers and what happens when the list changes while it is being
 * invoked. The handlers write to a log or a counter, and addresses of local ints serve as owners.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

TEST(EventTest, HandlersRunInAddOrderAndRemoveTakesEveryHandlerOfAnOwner) {
  Event<int> event;
  Log log;
  int ownerA = 0;
  int ownerB = 0;
  event.Add(&ownerA, [&](int v) { log.push_back("a1 " + std::to_string(v)); });
  event.Add(&ownerB, [&](int v) { log.push_back("b " + std::to_string(v)); });
  event.Add(&ownerA, [&](int v) { log.push_back("a2 " + std::to_string(v)); });
  event.Invoke(1);
  event.Remove(&ownerA);
  event.Invoke(2);
  EXPECT_EQ(log, (Log{"a1 1", "b 1", "a2 1", "b 2"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, AHandlerAddedDuringAnInvokeWaitsAndOneRemovedIsSkipped) {
  Event<> event;
  Log log;
  int first = 0;
  int second = 0;
  int late = 0;
  event.Add(&first, [&] {
    log.push_back("first");
    // Runs inside Invoke, so the entry is only marked as removed and the list is compacted
    // afterwards. The loop fixed its count at 2 beforehand, so the third entry, added next, is not
    // reached until the second Invoke.
    event.Remove(&second);
    event.Add(&late, [&] { log.push_back("late"); });
  });
  event.Add(&second, [&] { log.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(log, (Log{"first"}));
  log.clear();
  event.Invoke();
  EXPECT_EQ(log, (Log{"first", "late"}));
}

TEST(EventTest, AHandlerMayRemoveItselfWhileRunning) {
  Event<> event;
  int self = 0;
  int runs = 0;
  event.Add(&self, [&] {
    ++runs;
    event.Remove(&self);
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
