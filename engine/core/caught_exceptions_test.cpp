/*
 * Checks that an exception the engine catches in a hook, a pass or a task reaches both the sink
 * and the journal, and that frames go on when the sink is missing or itself throws. Both tests
 * step a Harness by whole frames; Failing throws in every OnUpdate, so each stepped frame brings a
 * new exception.
 */
#include "engine/core/caught_exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/async_result.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/task.h"

namespace engine {
namespace {

struct Failing : Component {
  void OnUpdate() override { throw std::runtime_error("update failed"); }
};

struct Owner : Component {};

Task FailingTask() {
  // Suspends first, so the throw happens when the task is resumed and not inside StartTask.
  co_await NextFrame();
  throw std::runtime_error("task failed");
}

TEST(CaughtExceptionsTest, WhatTheEngineCatchesInGameCodeReachesTheSink) {
  struct Case {
    const char* name;
    std::function<void(Harness&)> fail;
    std::string message;
    const char* channel;
  };
  const Case cases[] = {
      {"a hook", [](Harness& h) { h->CreateObject("F").Add<Failing>(); }, "update failed", "engine"},
      {"a pass",
       [](Harness& h) { h->AddPass(FrameStep::Animation, "p", [] { throw std::runtime_error("pass failed"); }); },
       "pass failed", "engine"},
      {"a task",
       [](Harness& h) {
         Component& owner = h->CreateObject("Owner").Add<Owner>();
         h->StartTask(owner, FailingTask());
       },
       "task failed", "tasks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    std::vector<std::vector<std::string>> passed;
    h->Facility<CaughtExceptions>().SetSink([&](std::exception_ptr e) { passed.push_back(ExceptionMessages(e)); });
    c.fail(h);
    // Two frames, because the task waits for one before it throws. The hook and the pass can fail
    // in both, hence front() and EXPECT_GE below.
    h.Step(2);
    ASSERT_FALSE(passed.empty());
    EXPECT_EQ(passed.front(), std::vector<std::string>{c.message});
    EXPECT_GE(h.GetJournal().Count(c.channel, c.message), 1u) << "still journalled";
  }
}

TEST(CaughtExceptionsTest, WithoutASinkOrWithAFailingOneTheFrameGoesOn) {
  Harness h;
  h->CreateObject("F").Add<Failing>();
  h.Step();
  EXPECT_FALSE(h->Facility<CaughtExceptions>().HasSink());

  int calls = 0;
  h->Facility<CaughtExceptions>().SetSink([&](std::exception_ptr) {
    ++calls;
    throw std::runtime_error("sink down");
  });
  // One failing update means one call of the sink, whose own exception has to end as a journal
  // entry.
  h.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(h.GetJournal().Count("engine", "Passing a caught exception on failed: sink down"), 1u);
  h->Facility<CaughtExceptions>().Pass(nullptr);
  EXPECT_EQ(calls, 1);
  h->Facility<CaughtExceptions>().SetSink(nullptr);
  // The component still throws here, so an unchanged count shows that the sink is gone.
  h.Step();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
