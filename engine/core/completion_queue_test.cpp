/*
 * Checks through the engine's frame loop that completions run by due frame, then in scheduling
 * order, and that a cancelled one is skipped.
 */
#include "engine/core/completion_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/harness.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

TEST(CompletionQueueTest, CompletionsRunInALaterFrameByDueFrameThenOrder) {
  Harness h;
  Log log;
  h->ScheduleCompletion(2, [&] { log.push_back("two"); });
  auto cancelled = h->ScheduleCompletion(1, [&] { log.push_back("cancelled"); });
  h->ScheduleCompletion(1, [&] { log.push_back("one a"); });
  // A delay of 0 is raised to one frame, so this shares a due frame with "one a" and follows it.
  h->ScheduleCompletion(0, [&] { log.push_back("one b"); });
  h->GetCompletions().Cancel(cancelled);
  h.Step();
  EXPECT_EQ(log, (Log{"one a", "one b"}));
  h.Step();
  EXPECT_EQ(log, (Log{"one a", "one b", "two"}));
}

}  // namespace
}  // namespace engine
