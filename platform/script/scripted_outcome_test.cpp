#include "platform/script/scripted_outcome.h"

#include <gtest/gtest.h>

#include "engine/core/async_result.h"
#include "engine/core/harness.h"
#include "engine/core/worker_context.h"
#include "platform/script/later.h"

namespace platform {
namespace {

using Kind = ScriptedOutcome::Kind;

TEST(NestedError, KeepsEveryMessageOuterFirst) {
  EXPECT_EQ(engine::ExceptionMessages(NestedError({"outer", "middle", "inner"})),
            (std::vector<std::string>{"outer", "middle", "inner"}));
  EXPECT_EQ(engine::ExceptionMessages(NestedError({"only"})), (std::vector<std::string>{"only"}));
  EXPECT_EQ(engine::ExceptionMessages(NestedError({})).size(), 1u);
}

enum class Op { A, B };

TEST(CallScript, OneShotsInOrderThenTheStandingOutcomeThenSuccess) {
  CallScript<Op> script;
  EXPECT_EQ(script.Next(Op::A).kind, Kind::Succeed);
  script.Always(Op::A, ScriptedOutcome::Cancelled());
  script.Once(Op::A, ScriptedOutcome::Failure({"first"}));
  script.Once(Op::A, ScriptedOutcome::Never());
  EXPECT_EQ(script.Next(Op::B).kind, Kind::Succeed) << "another operation is not affected";
  EXPECT_EQ(script.Next(Op::A).errors, (std::vector<std::string>{"first"}));
  EXPECT_EQ(script.Next(Op::A).kind, Kind::Never);
  EXPECT_EQ(script.Next(Op::A).kind, Kind::Cancel);
  EXPECT_EQ(script.Next(Op::A).kind, Kind::Cancel);
  script.Clear(Op::A);
  EXPECT_EQ(script.Next(Op::A).kind, Kind::Succeed);
}

class CompleteLaterTest : public ::testing::Test {
 protected:
  engine::AsyncResult<int> Make(ScriptedOutcome outcome, CompletesOn where, std::function<int()> produce) {
    return CompleteLater<int>(h.GetEngine(), outcome, where, alive, std::move(produce), [this] { ++afters; });
  }

  engine::Harness h;
  Lifeline alive = std::make_shared<int>(0);
  int afters = 0;
};

TEST_F(CompleteLaterTest, CompletesAfterTheScriptedFramesNeverInsideTheCall) {
  struct Case {
    ScriptedOutcome outcome;
    engine::AsyncStatus status;
    int frame;  // of completion; 0: never
  };
  const Case cases[] = {
      {ScriptedOutcome::Success(), engine::AsyncStatus::Succeeded, 1},
      {ScriptedOutcome::Success(3), engine::AsyncStatus::Succeeded, 3},
      {ScriptedOutcome::Failure({"a", "b"}, 2), engine::AsyncStatus::Failed, 2},
      {ScriptedOutcome::Cancelled(), engine::AsyncStatus::Cancelled, 1},
      {ScriptedOutcome::Never(), engine::AsyncStatus::Pending, 0},
  };
  for (const Case& c : cases) {
    engine::Harness local;
    int completedAt = 0;
    auto result = CompleteLater<int>(local.GetEngine(), c.outcome, CompletesOn::MainThread, alive, [] { return 7; });
    result.Then(
        [&](const engine::AsyncResult<int>&) { completedAt = static_cast<int>(local->GetTime().FrameCount()); });
    EXPECT_TRUE(result.IsPending());
    local.Step(5);
    EXPECT_EQ(result.Status(), c.status);
    EXPECT_EQ(completedAt, c.frame);
  }
}

TEST_F(CompleteLaterTest, FailureCarriesTheNestedMessagesAndAThrowingProducerFails) {
  auto scripted = Make(ScriptedOutcome::Failure({"outer", "inner"}), CompletesOn::MainThread, [] { return 1; });
  auto throwing = Make(ScriptedOutcome::Success(), CompletesOn::MainThread,
                       []() -> int { throw std::runtime_error("no such thing"); });
  h.Step();
  EXPECT_EQ(scripted.Errors(), (std::vector<std::string>{"outer", "inner"}));
  EXPECT_EQ(throwing.Error(), "no such thing");
  EXPECT_EQ(afters, 0) << "the after-success step runs only after a success";
}

TEST_F(CompleteLaterTest, RunsWhereAsked) {
  bool producedOnWorker = false;
  bool thenOnWorker = false;
  auto result = Make(ScriptedOutcome::Success(), CompletesOn::Worker, [&] {
    producedOnWorker = engine::WorkerContext::Active();
    return 1;
  });
  result.Then([&](const engine::AsyncResult<int>&) { thenOnWorker = engine::WorkerContext::Active(); });
  h.Step();
  EXPECT_TRUE(producedOnWorker);
  EXPECT_TRUE(thenOnWorker);
  EXPECT_EQ(afters, 1);
  EXPECT_FALSE(engine::WorkerContext::Active());
}

TEST_F(CompleteLaterTest, AStandInGoneBeforeTheCompletionCancelsTheResult) {
  bool produced = false;
  auto result = Make(ScriptedOutcome::Success(), CompletesOn::Worker, [&] {
    produced = true;
    return 1;
  });
  alive.reset();
  h.Step();
  EXPECT_TRUE(result.Cancelled());
  EXPECT_FALSE(produced);
}

}  // namespace
}  // namespace platform
