/*
 * Pins down the result's contract: the first completion wins, callbacks run whether added before
 * or after it, and failure and cancellation stay distinct. All of it runs on one thread, so the
 * order of the log is fixed.
 */
#include "engine/core/async_result.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

TEST(AsyncResultTest, CompletesOnceAndThenRunsAtOnceWhenAlreadyDone) {
  AsyncResult<std::string> result;
  Log log;
  auto text = [](const AsyncResult<std::string>& r) {
    const std::string* v = r.Value();
    return v != nullptr ? *v : std::string("none");
  };
  // Still pending, so this callback is queued and runs inside the Succeed call below.
  result.Then([&](const AsyncResult<std::string>& r) { log.push_back("early " + text(r)); });
  EXPECT_TRUE(result.IsPending());
  EXPECT_EQ(result.Value(), nullptr);
  EXPECT_TRUE(result.Succeed("ok"));
  // Late completions are refused and leave the value as it was; the second callback still reads
  // "ok".
  EXPECT_FALSE(result.Fail("late"));
  EXPECT_FALSE(result.Cancel());
  result.Then([&](const AsyncResult<std::string>& r) { log.push_back("late " + text(r)); });
  EXPECT_EQ(log, (Log{"early ok", "late ok"}));
  EXPECT_TRUE(result.Succeeded());
}

TEST(AsyncResultTest, AFailureKeepsTheMessagesOfNestedExceptions) {
  AsyncResult<Unit> result;
  try {
    try {
      throw std::runtime_error("socket closed");
    } catch (...) {
      // Throwing with the inner exception attached is what gives the result a second message to
      // collect.
      std::throw_with_nested(std::runtime_error("sign-in failed"));
    }
  } catch (...) {
    result.Fail(std::current_exception());
  }
  EXPECT_TRUE(result.Failed());
  EXPECT_EQ(result.Error(), "sign-in failed");
  EXPECT_EQ(result.Errors(), (std::vector<std::string>{"sign-in failed", "socket closed"}));
}

TEST(AsyncResultTest, CancelledIsItsOwnOutcome) {
  AsyncResult<int> result;
  result.Cancel();
  EXPECT_TRUE(result.IsDone());
  EXPECT_TRUE(result.Cancelled());
  EXPECT_FALSE(result.Failed());
  // Cancelling fills in no value, so readers must accept null even when the result is done.
  EXPECT_EQ(result.Value(), nullptr);
}

}  // namespace
}  // namespace engine
