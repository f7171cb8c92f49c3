// What the tooltips read of a running fight, which lives in a higher layer:
// small views that the fight's own classes implement. The fight controller
// fills the slot while a match runs; the icons carry their view as a
// component on their object.
#pragma once

#include "core/slots/slot.h"

class PowerDef;
class StatusEffectDef;

namespace engine {
class Engine;
}

namespace ui {

// The fight's controller.
class GameManagerView {
 public:
  virtual ~GameManagerView() = default;

  virtual bool IsSelectingTarget() const = 0;
  virtual bool IsDraggingSkill() const = 0;
  // The match is any kind of training.
  virtual bool IsAnyTraining() const = 0;
  // The scripted tutorial waits for an action that is not optional, or is
  // showing its queued help messages.
  virtual bool IsTutorialHoldingTaps() const = 0;
  // The level the match is played at.
  virtual int GetMatchLevel() const = 0;
};

Slot<GameManagerView>& GameManagerSlot(engine::Engine& engine);

// A status-effect icon of the fight's interface.
class StatusEffectHandlerView {
 public:
  virtual ~StatusEffectHandlerView() = default;

  // Null while the icon shows no effect.
  virtual const StatusEffectDef* GetStatusEffectDef() const = 0;
  virtual bool IsFirstRound() const = 0;
};

// A power icon.
class PowerHandlerView {
 public:
  virtual ~PowerHandlerView() = default;

  virtual const PowerDef* GetPowerDef() const = 0;
};

}  // namespace ui
