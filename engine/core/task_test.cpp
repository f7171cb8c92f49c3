/*
 * Drives tasks through a harness that steps frames on demand, and checks when each coroutine
 * resumes, what a stop leaves behind and how awaited things hand over their outcome. The fixture
 * gives every test an engine, an object and an owner component. An accepted task runs its first
 * step inside the start call, so checks made before the first Step see the effects of the code up
 * to the first wait that suspends.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/async_result.h"
#include "engine/core/fold_awaiter.h"
#include "engine/core/harness.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

struct Owner : Component {};

// Sets a flag when the coroutine frame holding it is destroyed.
struct DestroyedFlag {
  bool* flag;
  ~DestroyedFlag() { *flag = true; }
};

class Tasks : public ::testing::Test {
 protected:
  // A coroutine lambda keeps its captures in the closure, not in the
  // coroutine frame: the closures live as long as the test.
  template <class F>
  TaskHandle Start(F body) {
    auto kept = std::make_shared<F>(std::move(body));
    closures.push_back(kept);
    return e.StartTask(owner, (*kept)());
  }

  // Declared before h and so destroyed after it: tasks still alive when the harness goes can reach
  // their captures. Below, e, object and owner each need the member before them.
  std::vector<std::shared_ptr<void>> closures;
  Harness h;
  Engine& e = h.GetEngine();
  Object& object = e.CreateObject("Owner");
  Owner& owner = object.Add<Owner>();
  Log log;

  float Now() { return e.GetTime().SinceStart(); }
  std::string WithFrame(std::string text) { return text.append(std::to_string(e.GetTime().FrameCount())); }
};

TEST_F(Tasks, FirstStepRunsInsideStartThenNextFrame) {
  auto task = [&]() -> Task {
    log.push_back("step 1");
    co_await NextFrame();
    log.push_back("step 2");
  };
  TaskHandle handle = e.StartTask(owner, task());
  EXPECT_EQ(log, (Log{"step 1"}));
  EXPECT_TRUE(handle.IsRunning());
  h.Step();
  EXPECT_EQ(log, (Log{"step 1", "step 2"}));
  EXPECT_TRUE(handle.IsDone());
}

TEST_F(Tasks, ScaledWaitResumesInTheFirstTaskPassAtLeastItsLengthAfterItBegan) {
  h.SetFrameTime(0.2f);
  float resumedAt = -1;
  Start([&]() -> Task {
    co_await Seconds(0.5f);
    resumedAt = Now();
  });
  // Two frames reach 0.4 s, short of the 0.5 s wait; the third, at 0.6 s, is the first to pass it.
  h.Step(2);
  EXPECT_EQ(resumedAt, -1);
  h.Step();
  EXPECT_FLOAT_EQ(resumedAt, 0.6f);
}

TEST_F(Tasks, WaitsOfZeroOrLessMeanTheNextFrame) {
  for (float s : {0.0f, -1.0f}) {
    int frames = -1;
    const auto start = e.GetTime().FrameCount();
    Start([&, s]() -> Task {
      co_await Seconds(s);
      frames = static_cast<int>(e.GetTime().FrameCount() - start);
    });
    // Two steps, so that a wait ending one frame late would show as 2 and not as the untouched -1.
    h.Step(2);
    EXPECT_EQ(frames, 1) << "seconds " << s;
  }
}

TEST_F(Tasks, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
  bool scaledDone = false;
  bool realDone = false;
  Start([&]() -> Task {
    co_await Seconds(0.1f);
    scaledDone = true;
  });
  Start([&]() -> Task {
    co_await RealSeconds(0.1f);
    realDone = true;
  });
  // Both waits have begun by now, so the scale acts on waits in progress.
  h.SetTimeScale(0.0f);
  h.StepFor(1.0f);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
  h.SetTimeScale(1.0f);
  h.StepFor(0.2f);
  EXPECT_TRUE(scaledDone);
}

TEST_F(Tasks, NestedTaskResumesItsCallerInTheFrameItEnds) {
  auto inner = [&]() -> Task {
    log.push_back("inner start");
    co_await NextFrame();
    log.push_back(WithFrame("inner end "));
  };
  auto outer = [&]() -> Task {
    co_await inner();
    log.push_back(WithFrame("outer after "));
  };
  e.StartTask(owner, outer());
  EXPECT_EQ(log, (Log{"inner start"}));
  h.Step();
  // Both later entries carry frame 1: the inner task's last step transfers straight to its caller
  // within one resume.
  EXPECT_EQ(log, (Log{"inner start", "inner end 1", "outer after 1"}));
}

TEST_F(Tasks, NestedTaskThatEndsInsideItsStartResumesTheCallerAtOnce) {
  auto inner = [&]() -> Task {
    log.push_back("inner");
    // Never suspends, so the outer body runs to its end before Start returns and no Step is
    // needed.
    co_return;
  };
  Start([&]() -> Task {
    co_await Await(inner());
    log.push_back("outer");
  });
  EXPECT_EQ(log, (Log{"inner", "outer"}));
}

TEST_F(Tasks, NestedExceptionReachesTheCallerAndAnUncaughtOneIsJournalled) {
  auto failing = []() -> Task {
    co_await NextFrame();
    throw std::runtime_error("inner failed");
  };
  Start([&]() -> Task {
    try {
      co_await failing();
    } catch (const std::exception& ex) {
      log.push_back(ex.what());
    }
  });
  // The same coroutine again, now without a caller: its exception ends the task and gives the one
  // journal entry, while the caught one adds none.
  e.StartTask(owner, failing());
  h.Step();
  EXPECT_EQ(log, (Log{"inner failed"}));
  EXPECT_EQ(e.GetJournal().Count("tasks", "Task on 'Owner' failed: inner failed"), 1u);
}

TEST_F(Tasks, UntilAndWhileAreTestedAtOnceThenEachTaskPass) {
  int value = 5;
  int polls = 0;
  Start([&]() -> Task {
    co_await Until([&] {
      ++polls;
      return value >= 5;
    });
    log.push_back("until at once");
    co_await While([&] {
      ++polls;
      return value < 7;
    });
    log.push_back("while done");
  });
  EXPECT_EQ(log, (Log{"until at once"}));
  // One test by Until, which passes at once, and one by While, which finds 5 < 7 and suspends. The
  // next frame adds a third; once value is 7 the condition turns false and the wait ends.
  EXPECT_EQ(polls, 2);
  h.Step();
  EXPECT_EQ(polls, 3);
  value = 7;
  h.Step();
  EXPECT_EQ(log, (Log{"until at once", "while done"}));
}

TEST_F(Tasks, TasksResumeInStartOrder) {
  for (const char* name : {"a", "b", "c"}) {
    // The name is captured by value, since the closure is used after the loop has moved on.
    Start([&, name]() -> Task {
      co_await NextFrame();
      log.push_back(name);
    });
  }
  h.Step();
  EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

TEST_F(Tasks, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
  struct Late : Component {
    Log* log;
    explicit Late(Log* l) : log(l) {}
    void OnLateUpdate() override { log->push_back("late"); }
  };
  object.Add<Late>(&log);
  h.Step();
  log.clear();
  struct Starter : Component {
    Log* log;
    explicit Starter(Log* l) : log(l) {}
    void OnUpdate() override {
      // Limits this to one task: the step before took frame 1, so the first update here sees frame
      // 2.
      if (GetEngine().GetTime().FrameCount() != 2) return;
      // The closure is a temporary that dies with this statement, so the log goes in as a
      // parameter, which the coroutine frame keeps.
      GetEngine().StartTask(*this, [](Log* out) -> Task {
        co_await EndOfFrame();
        out->push_back("end of frame");
      }(log));
    }
  };
  object.Add<Starter>(&log);
  h.Step();  // Starter starts
  EXPECT_EQ(log, (Log{"late", "end of frame"}));
}

TEST_F(Tasks, FixedStepWaitsFollowTheFixedClock) {
  h.SetFrameTime(0.05f);
  int resumes = 0;
  Start([&]() -> Task {
    for (;;) {
      // Each fixed step is a pass of its own, so the loop can wait and resume several times within
      // one frame.
      co_await FixedStep();
      ++resumes;
    }
  });
  h.Step();  // 0.05 s: two fixed steps of 0.02 s
  EXPECT_EQ(resumes, 2);
  h.Step();  // 0.10 s: three more
  EXPECT_EQ(resumes, 5);
}

TEST_F(Tasks, DeactivatingTheOwnerStopsItsTasksRunningOnlyDestructors) {
  bool destroyed = false;
  bool ranOn = false;
  TaskHandle handle = Start([&]() -> Task {
    DestroyedFlag guard{&destroyed};
    co_await Seconds(1.0f);
    ranOn = true;
  });
  object.SetActive(false);
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(handle.IsDone());
  object.SetActive(true);
  h.StepFor(2.0f);
  EXPECT_FALSE(ranOn) << "re-enabling does not restart a task";
}

TEST_F(Tasks, StartOnAnInactiveOrDisabledOwnerIsRefused) {
  owner.SetEnabled(false);
  bool ran = false;
  TaskHandle handle = Start([&]() -> Task {
    ran = true;
    co_return;
  });
  EXPECT_FALSE(ran);
  // A refused start gives a handle that is not set, yet it reads as done.
  EXPECT_FALSE(handle.IsSet());
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(e.GetJournal().Count("tasks", "StartTask refused: 'Owner' is inactive or disabled"), 1u);
}

TEST_F(Tasks, StopTaskStopsOneAndIsHarmlessOnceFinished) {
  int a = 0;
  int b = 0;
  auto counter = [](int* n) -> Task {
    for (;;) {
      ++*n;
      co_await NextFrame();
    }
  };
  TaskHandle ha = e.StartTask(owner, counter(&a));
  TaskHandle hb = e.StartTask(owner, counter(&b));
  // The first counter has run its first step by now and stays at 1; the second counts that step
  // and two frames, 1 + 2 = 3.
  e.StopTask(ha);
  h.Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  e.StopTask(ha);
  e.StopAllTasks(owner);
  h.Step();
  EXPECT_EQ(b, 3);
  EXPECT_EQ(e.GetTasks().LiveCount(), 0u);
}

TEST_F(Tasks, ATaskThatStopsItselfEndsWhenItsStepSuspends) {
  TaskHandle self;
  bool afterStop = false;
  bool afterWait = false;
  self = Start([&]() -> Task {
    // The handle is assigned only after Start returns, so the task must suspend once before using
    // it.
    co_await NextFrame();
    e.StopTask(self);
    afterStop = true;
    co_await NextFrame();
    afterWait = true;
  });
  h.Step(3);
  EXPECT_TRUE(afterStop);
  EXPECT_FALSE(afterWait);
  EXPECT_TRUE(self.IsDone());
}

TEST_F(Tasks, AwaitingAnAsyncResultResumesInTheTaskPassAfterItCompletes) {
  AsyncResult<int> result;
  int got = 0;
  std::int64_t frame = 0;
  Start([&]() -> Task {
    auto done = co_await Await(result);
    const int* value = done.Value();
    got = value != nullptr ? *value : -1;
    frame = e.GetTime().FrameCount();
  });
  h.Step();
  // Completes the result in frame 3, ahead of that frame's task pass, so the task resumes in the
  // same frame. Frame 1 has already passed above.
  e.AddPass(FrameStep::Completions, "complete", [&] {
    if (e.GetTime().FrameCount() == 3) result.Succeed(42);
  });
  h.Step(3);
  EXPECT_EQ(got, 42);
  EXPECT_EQ(frame, 3);
}

// The fold runs once, on the finished result, and its value is what the
// co_await gives: also for a result that was done before the wait began.
TEST_F(Tasks, AwaitingWithAFoldGivesWhatTheFoldMakesOfTheFinishedResult) {
  for (const bool doneBefore : {false, true}) {
    AsyncResult<int> result;
    if (doneBefore) result.Succeed(20);
    int folds = 0;
    std::string got;
    Start([&]() -> Task {
      got = co_await Await(result, [&](const AsyncResult<int>& done) {
        ++folds;
        const int* value = done.Value();
        return value != nullptr ? std::to_string(*value * 2) : std::string("none");
      });
    });
    // A result done beforehand does not suspend the task, so got is filled before the first Step.
    EXPECT_EQ(got.empty(), !doneBefore);
    if (!doneBefore) result.Succeed(21);
    h.Step();
    EXPECT_EQ(got, doneBefore ? "40" : "42");
    EXPECT_EQ(folds, 1);
  }
}

TEST_F(Tasks, AwaitingAnotherTaskWaitsForItsEnd) {
  TaskHandle worker = e.StartTask(owner, []() -> Task { co_await Seconds(0.1f); }());
  bool after = false;
  Start([&]() -> Task {
    // The worker was started first, so in the pass where it ends this later check already sees it
    // done.
    co_await Await(worker);
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(h.StepUntil([&] { return after; }, 20));
  EXPECT_TRUE(worker.IsDone());
}

TEST_F(Tasks, DestroyingTheOwnerObjectEndsItsTasksAtFrameEnd) {
  bool destroyed = false;
  TaskHandle handle = Start([&]() -> Task {
    DestroyedFlag guard{&destroyed};
    for (;;) co_await NextFrame();
  });
  e.Destroy(object);
  // Destroy defers the removal, so the coroutine and its guard live on until the step.
  EXPECT_FALSE(destroyed);
  h.Step();
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(handle.IsDone());
}

// Many tasks, some stopped mid-wait by deactivation: nothing leaks (checked
// under the address sanitizer) and the live count comes back to zero.
TEST_F(Tasks, AThousandTasksSomeStoppedByDeactivationLeakNothing) {
  std::vector<Owner*> owners;
  for (int i = 0; i < 10; ++i)
    owners.push_back(&e.CreateObject(std::string("O").append(std::to_string(i))).Add<Owner>());
  int finished = 0;
  int destroyedLocals = 0;
  struct Counted {
    int* n;
    ~Counted() { ++*n; }
  };
  for (int i = 0; i < 1000; ++i) {
    // Owners take turns and the wait counts run from 0 to 6: task 13 goes to owner 3 with 6 waits.
    e.StartTask(*owners[static_cast<std::size_t>(i % 10)], [](int* done, int* locals, int waits) -> Task {
      Counted c{locals};
      // A heap block owned by the coroutine frame, so a frame that is never destroyed shows up as
      // a leak.
      auto buffer = std::make_unique<std::vector<int>>(64, waits);
      for (int w = 0; w < waits; ++w) co_await NextFrame();
      co_await Seconds(0.05f);
      ++*done;
    }(&finished, &destroyedLocals, i % 7));
  }
  EXPECT_EQ(e.GetTasks().LiveCount(), 1000u);
  h.Step(3);
  // After three frames, tasks with more than three waits are still in their loop, so stopping half
  // the owners is sure to cut some off.
  for (int i = 0; i < 5; ++i) owners[static_cast<std::size_t>(i)]->GetObject().SetActive(false);
  h.StepFor(1.0f);
  EXPECT_EQ(e.GetTasks().LiveCount(), 0u);
  // Counts stopped and finished tasks alike, since either way the frame's locals are destroyed.
  EXPECT_EQ(destroyedLocals, 1000);
  EXPECT_GT(finished, 0);
  EXPECT_LT(finished, 1000);
}

}  // namespace
}  // namespace engine
