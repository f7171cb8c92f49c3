// Developer components without behaviour of their own: they exist so that the
// tool scenes can hold them.
#pragma once

#include <chrono>

#include "core/base/singleton.h"
#include "engine/core/component.h"

namespace tools {

// One per run; a later duplicate destroys its object.
class XMLToJSONExporter : public Singleton<XMLToJSONExporter> {
 public:
  // A stopwatch made with the component and never started: no time elapsed.
  std::chrono::steady_clock::duration stopwatch{};
};

class OnPlayValidator : public engine::Component {};

class DebugConsole : public engine::Component {};

class RaidDefExporter : public engine::Component {};

}  // namespace tools
