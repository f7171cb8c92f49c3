/*
 * Takes "now" from the first source there is: the filled server clock slot, the engine's clock, or
 * the system clock when no engine lives.
 */
#include "core/time/server_now.h"

#include <chrono>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"

std::int64_t ServerNowMs(engine::Engine& engine) {
  // The slot is looked at on each call, so a server clock filled later takes over from the next
  // read.
  if (const ServerClock* clock = SlotsOf(engine).serverClock.Get()) return clock->GetCurrentEpochTimeMilliSeconds();
  return engine.GetClock().UtcNowMs();
}

std::int64_t ServerNowMs() {
  if (engine::Engine* engine = engine::Engine::Current()) return ServerNowMs(*engine);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Steps back in spans of 24 hours and keeps the time of day; it does not cut to the start of a
// day.
std::int64_t PreviousDayEpochMs(int days) { return ServerNowMs() - static_cast<std::int64_t>(days) * kMsPerDay; }
