// The simulator's log hooks. The simulator builds its debug and error texts
// and hands them here; by default they are discarded (a match records
// nothing). Hosts and tests that want to see them install a sink at start-up.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace Raid::Log {

enum class Level { Debug, Error };

using Sink = std::function<void(Level, std::string_view)>;

namespace detail {
inline Sink& CurrentSink() {
  static Sink sink;
  return sink;
}
inline void Emit(Level level, std::string_view text) {
  const Sink& sink = CurrentSink();
  if (sink) sink(level, text);
}
}  // namespace detail

// Replaces the sink; an empty sink discards again. Not thread-safe: set it
// before any simulator runs.
inline void SetSink(Sink sink) { detail::CurrentSink() = std::move(sink); }

inline void Debug(std::string_view text) { detail::Emit(Level::Debug, text); }
// Whether a sink listens: without one, a text need not be built at all.
inline bool HasSink() { return static_cast<bool>(detail::CurrentSink()); }
inline void Error(std::string_view text) { detail::Emit(Level::Error, text); }

}  // namespace Raid::Log
