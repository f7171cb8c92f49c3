// `ScreenControllerLinks`: what the fight screen's own room asks of the
// fight controller: the speed button's press, and the playback's handle
// the screen gives the character HUDs it links. The controller answers it
// and fills the engine's slot while it lives; an empty slot is "no fight".
// Answered by `GameManager` (`fight/controller/`).
#pragma once

#include "core/slots/slot.h"
#include "engine/core/tracked.h"

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class VisualizationManager;

class ScreenControllerLinks {
 public:
  virtual ~ScreenControllerLinks() = default;

  // The speed button: the playback steps its speed cycle.
  virtual void OnSpeedIncreased() = 0;
  // The visualisation of the match's states (a handle: its class lives
  // with the playback).
  virtual const engine::Ref<VisualizationManager>& FightVisualization() const = 0;

 protected:
  ScreenControllerLinks() = default;
  ScreenControllerLinks(const ScreenControllerLinks&) = default;
  ScreenControllerLinks& operator=(const ScreenControllerLinks&) = default;
};

Slot<ScreenControllerLinks>& ScreenControllerSlot(engine::Engine& engine);

}  // namespace fight
