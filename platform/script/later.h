// Running a stand-in's work on a later frame, never inside the call: at
// frame step 4, either on the main thread or inside the simulated worker
// context (where an outside client's thread would run it, so that code
// touching objects without handing over to the dispatcher is caught).
// Nothing runs once the stand-in that scheduled it is gone.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/async_result.h"
#include "engine/core/engine.h"
#include "engine/core/worker_context.h"
#include "platform/script/scripted_outcome.h"

namespace platform {

enum class CompletesOn { MainThread, Worker };

// The liveness of a stand-in (any shared object it owns): scheduled work
// holds a weak copy and does nothing once it has expired.
using Lifeline = std::shared_ptr<const void>;

// Runs `work` `frames` frames from now (at least one).
inline void RunLater(engine::Engine& engine, int frames, CompletesOn where, const Lifeline& alive,
                     std::function<void()> work) {
  std::weak_ptr<const void> watch = alive;
  engine.ScheduleCompletion(frames, [watch, where, work = std::move(work)] {
    // Held while the work runs, so a callback that drops the stand-in
    // leaves it intact until the work is done.
    Lifeline keep = watch.lock();
    if (!keep) return;
    if (where == CompletesOn::Worker) {
      engine::WorkerContext::Run(work);
    } else {
      work();
    }
  });
}

// A result completed as `outcome` says. On success `produce` gives the value
// at completion time; when it throws, the result fails with that exception.
// `after` runs once a success has been delivered (events the client raises
// after completing, such as a token change). A stand-in gone before the
// completion cancels the result.
template <class T>
engine::AsyncResult<T> CompleteLater(engine::Engine& engine, const ScriptedOutcome& outcome, CompletesOn where,
                                     const Lifeline& alive, std::function<T()> produce,
                                     std::function<void()> after = {}) {
  engine::AsyncResult<T> result;
  if (outcome.kind == ScriptedOutcome::Kind::Never) return result;
  std::weak_ptr<const void> watch = alive;
  engine.ScheduleCompletion(outcome.frames, [result, watch, where, outcome, produce = std::move(produce),
                                             after = std::move(after)]() mutable {
    Lifeline keep = watch.lock();
    if (!keep) {
      result.Cancel();
      return;
    }
    auto complete = [&] {
      switch (outcome.kind) {
        case ScriptedOutcome::Kind::Succeed: {
          std::optional<T> value;
          try {
            value.emplace(produce());
          } catch (...) {
            result.Fail(std::current_exception());
            break;
          }
          result.Succeed(std::move(*value));
          if (after) after();
          break;
        }
        case ScriptedOutcome::Kind::Fail:
          result.Fail(NestedError(outcome.errors));
          break;
        case ScriptedOutcome::Kind::Cancel:
          result.Cancel();
          break;
        case ScriptedOutcome::Kind::Never:
          break;
      }
    };
    if (where == CompletesOn::Worker) {
      engine::WorkerContext::Run(complete);
    } else {
      complete();
    }
  });
  return result;
}

}  // namespace platform
