/*
 * Polls a condition once a frame against a time budget, and writes one journal warning if the
 * budget runs out first.
 */
#include "core/utils/animation_wait.h"

#include <cstdio>
#include <utility>

#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"

namespace GameUtils {

namespace {

// The path as the screen dumps write it, without the leading separator.
std::string PathOf(const engine::Object& object) {
  std::string path = GetHierarchyPath(object);
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  return path;
}

void Report(engine::Engine& engine, std::string path, const std::string& awaited, float seconds) {
  char limit[32];
  std::snprintf(limit, sizeof limit, "%.2f", static_cast<double>(seconds));
  engine.GetJournal().Warning(kAnimationWaitChannel, "wait timed out",
                              {{"for", awaited}, {"seconds", limit}, {"on", std::move(path)}});
}

}  // namespace

engine::Task WaitForAnimation(const engine::Object& animated, std::string awaited, float seconds,
                              std::function<bool()> ended) {
  engine::Engine& engine = animated.GetEngine();
  // Taken before the first suspension, because the object may be gone by the time the warning
  // needs its path.
  std::string path = PathOf(animated);
  float waited = 0.0f;
  // The condition is tested before the limit, so an end that arrives on the last frame counts as
  // success and writes nothing.
  while (!ended()) {
    if (waited >= seconds) {
      Report(engine, std::move(path), awaited, seconds);
      co_return;
    }
    co_await engine::NextFrame();
    waited += engine.GetTime().Delta();
  }
}

}  // namespace GameUtils
