#include "sim/log.h"

#include <utility>

namespace Raid::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

void Emit(Level level, std::string_view text) {
  const Sink& sink = CurrentSink();
  if (sink) sink(level, text);
}

}  // namespace

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

bool HasSink() { return static_cast<bool>(CurrentSink()); }

void Debug(std::string_view text) { Emit(Level::Debug, text); }
void Error(std::string_view text) { Emit(Level::Error, text); }

}  // namespace Raid::Log
