// Now, as every countdown, reset and date of the game reads it: the server
// clock slot's time once the app shell has filled it, the device's UTC clock
// until then; never the device's local time.
#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

inline constexpr std::int64_t kMsPerDay = 86'400'000;

// Unix milliseconds.
std::int64_t ServerNowMs(engine::Engine& engine);
// On the current engine; the system's UTC clock when no engine runs.
std::int64_t ServerNowMs();
// Now minus `days` whole days.
std::int64_t PreviousDayEpochMs(int days);
