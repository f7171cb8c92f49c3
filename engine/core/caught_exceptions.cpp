#include "engine/core/caught_exceptions.h"

#include <utility>

#include "engine/core/engine.h"

namespace engine {

CaughtExceptions::CaughtExceptions(Engine& engine) : engine_(engine) {}

void CaughtExceptions::SetSink(Sink sink) { sink_ = std::move(sink); }

void CaughtExceptions::Pass(std::exception_ptr error) {
  // A sink that fails in game code it calls must not loop back into itself.
  if (!error || !sink_ || passing_) return;
  passing_ = true;
  try {
    const Sink sink = sink_;
    sink(std::move(error));
  } catch (const std::exception& e) {
    engine_.GetJournal().Error("engine", std::string("Passing a caught exception on failed: ") + e.what());
  } catch (...) {
    engine_.GetJournal().Error("engine", "Passing a caught exception on failed: unknown exception");
  }
  passing_ = false;
}

}  // namespace engine
