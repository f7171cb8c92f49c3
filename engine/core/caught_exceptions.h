// `CaughtExceptions`: where the exceptions the engine catches in game code (a
// component's hook, a frame pass, a task) go besides the journal. The crash
// reporting sets a sink once it reports exceptions; without one they are
// only journalled. A facility: one per engine, on the main thread.
#pragma once

#include <exception>
#include <functional>

namespace engine {

class Engine;

class CaughtExceptions {
 public:
  using Sink = std::function<void(std::exception_ptr)>;

  explicit CaughtExceptions(Engine& engine);

  // Replaces the sink; an empty one removes it.
  void SetSink(Sink sink);
  bool HasSink() const { return static_cast<bool>(sink_); }
  // Hands a caught exception to the sink. A null exception passes nothing,
  // and a sink's own failure is journalled, never let through.
  void Pass(std::exception_ptr error);

 private:
  Engine& engine_;
  Sink sink_;
  bool passing_ = false;
};

}  // namespace engine
