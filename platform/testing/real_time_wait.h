// Stepping frames while real sockets do their work: frames run back to back
// (nothing sleeps) until the condition holds or a wall-clock limit passes,
// the guard of a test against a hang, never a figure of speed.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/harness.h"

namespace platform::test_support {

[[nodiscard]] inline bool StepUntilReal(engine::Harness& harness, const std::function<bool()>& done,
                                        std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (!harness.Step()) return done();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace platform::test_support
