#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/async_result.h"
#include "engine/core/harness.h"
#include "engine/core/worker_context.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

TEST(MainThreadTest, PostsFromAnotherThreadRunInTheNextDrainInOrder) {
  Harness h;
  Log log;
  std::thread worker([&] {
    for (const char* name : {"first", "second", "third"}) {
      h->GetDispatcher().Post([&log, name] { log.push_back(name); });
    }
  });
  worker.join();
  EXPECT_TRUE(log.empty()) << "nothing runs inside the post";
  h.Step();
  EXPECT_EQ(log, (Log{"first", "second", "third"}));
}

TEST(MainThreadTest, APostDuringADrainWaitsForTheNextFrame) {
  Harness h;
  Log log;
  MainThread& dispatcher = h->GetDispatcher();
  dispatcher.Post([&] {
    log.push_back("outer");
    dispatcher.Post([&] { log.push_back("inner"); });
  });
  h.Step();
  EXPECT_EQ(log, (Log{"outer"}));
  h.Step();
  EXPECT_EQ(log, (Log{"outer", "inner"}));
}

struct Screen : Component {};

TEST(MainThreadTest, APostFromADestroyedOwnerIsDroppedWithAnError) {
  Harness h;
  Object& o = h->CreateObject("Shop");
  Ref<Screen> owner = o.Add<Screen>();
  bool ran = false;
  h->GetDispatcher().Post(owner, [&] { ran = true; });
  h->DestroyNow(o);
  h.Step();
  EXPECT_FALSE(ran);
  EXPECT_EQ(h.GetJournal().Count("dispatcher", "its owner was destroyed"), 1u);
}

TEST(MainThreadTest, ObjectCallsOnTheWorkerContextFailWithAnError) {
  Harness h;
  Object& o = h->CreateObject("Popup");
  Screen& s = o.Add<Screen>();
  AsyncResult<int> result;
  result.Then([&](const AsyncResult<int>&) {
    // A missing hand-over: this runs where the result completes.
    o.SetActive(false);
    h->Destroy(o);
    h->StartTask(s, []() -> Task { co_return; }());
  });
  WorkerContext::Run([&] { result.Succeed(1); });
  EXPECT_TRUE(o.ActiveSelf());
  h.Step();
  Ref<Object> still = o;
  EXPECT_TRUE(still);
  EXPECT_EQ(h.GetJournal().Count("thread", "called on a worker context"), 3u);
}

TEST(MainThreadTest, DebugBuildsRefuseObjectCallsFromAnotherThread) {
#ifdef NDEBUG
  GTEST_SKIP() << "the real-thread check is in debug builds only";
#else
  Harness h;
  Object& o = h->CreateObject("Hud");
  std::thread worker([&] { o.SetActive(false); });
  worker.join();
  EXPECT_TRUE(o.ActiveSelf());
  EXPECT_EQ(h.GetJournal().Count("thread", "Object::SetActive called off the main thread"), 1u);
#endif
}

TEST(MainThreadTest, TheHandOverThroughTheDispatcherWorks) {
  Harness h;
  Object& o = h->CreateObject("Popup");
  AsyncResult<int> result;
  result.Then([&](const AsyncResult<int>&) { h->GetDispatcher().Post([&] { o.SetActive(false); }); });
  WorkerContext::Run([&] { result.Succeed(1); });
  h.Step();
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_EQ(h.GetJournal().CountAtLeast(Level::Error), 0u);
}

TEST(AsyncResultTest, CompletesOnceAndThenRunsAtOnceWhenAlreadyDone) {
  AsyncResult<std::string> result;
  Log log;
  auto text = [](const AsyncResult<std::string>& r) {
    const std::string* v = r.Value();
    return v != nullptr ? *v : std::string("none");
  };
  result.Then([&](const AsyncResult<std::string>& r) { log.push_back("early " + text(r)); });
  EXPECT_TRUE(result.IsPending());
  EXPECT_EQ(result.Value(), nullptr);
  EXPECT_TRUE(result.Succeed("ok"));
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
  EXPECT_EQ(result.Value(), nullptr);
}

TEST(CompletionQueueTest, CompletionsRunInALaterFrameByDueFrameThenOrder) {
  Harness h;
  Log log;
  h->ScheduleCompletion(2, [&] { log.push_back("two"); });
  auto cancelled = h->ScheduleCompletion(1, [&] { log.push_back("cancelled"); });
  h->ScheduleCompletion(1, [&] { log.push_back("one a"); });
  h->ScheduleCompletion(0, [&] { log.push_back("one b"); });
  h->GetCompletions().Cancel(cancelled);
  h.Step();
  EXPECT_EQ(log, (Log{"one a", "one b"}));
  h.Step();
  EXPECT_EQ(log, (Log{"one a", "one b", "two"}));
}

}  // namespace
}  // namespace engine
