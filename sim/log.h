// The simulator's log hooks. The simulator builds its debug and error texts
// and hands them here; by default they are discarded (a match records
// nothing). Hosts and tests that want to see them install a sink at start-up.
#pragma once

#include <functional>
#include <string_view>

namespace Raid::Log {

enum class Level { Debug, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Replaces the sink; an empty sink discards again. Not thread-safe: set it
// before any simulator runs.
void SetSink(Sink sink);

void Debug(std::string_view text);
// Whether a sink listens: without one, a text need not be built at all.
bool HasSink();
void Error(std::string_view text);

}  // namespace Raid::Log
