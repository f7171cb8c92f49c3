/*
 * Posts actions from a second thread, from inside a drain and for a destroyed owner, and checks
 * that they run, or are dropped, only in h.Step(). Later tests call objects straight from a worker
 * context or another thread, expect a refusal with a journal error, and end with the accepted way
 * through the dispatcher. Posting threads are joined before the step, so the log needs no lock.
 */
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
  // The callback is already registered, so Succeed runs it right here, inside the worker context.
  // Its three calls, SetActive, Destroy and StartTask, are each refused with one error, hence the
  // count of 3.
  WorkerContext::Run([&] { result.Succeed(1); });
  EXPECT_TRUE(o.ActiveSelf());
  h.Step();
  // Checked after the step, because a Destroy that had been let through would take effect only at
  // the end of the frame.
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
  // The callback still runs on the worker context, but all it does there is post; SetActive waits
  // for the drain in the step.
  result.Then([&](const AsyncResult<int>&) { h->GetDispatcher().Post([&] { o.SetActive(false); }); });
  WorkerContext::Run([&] { result.Succeed(1); });
  h.Step();
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_EQ(h.GetJournal().CountAtLeast(Level::Error), 0u);
}

}  // namespace
}  // namespace engine
