// `FightPlaybackLinks`: what the fight's cards, scene, HUD, controller and
// tutorials read of the playback (the snapshot it shows, the play speed,
// the no-visuals switch, the dragged card's looping sound) and ask of it
// (a new fight's queue, the simulator's states, the speed and debug
// buttons, the aimed skill's marks). The playback fills the engine's slot
// while it lives, so these rooms reach it without naming its class; an
// empty slot is "no playback".
// Filled by `VisualizationManager` (`fight/playback/`).
#pragma once

#include <memory>

#include "content/convert/active_fight_snapshot.h"
#include "core/slots/fight_playback.h"
#include "core/slots/slot.h"
#include "sim/combat/character_fwd.h"

namespace engine {
class AudioPlayer;
class Engine;
}  // namespace engine

namespace fight {

class FightPlaybackLinks : public ActiveFightSnapshot, public FightPlayback {
 public:
  // The shown snapshot, shared: a reader that waits on assets keeps it.
  virtual std::shared_ptr<const Raid::SimulatorStateSnapshot> SharedSnapshot() const = 0;
  // The speed everything animated follows.
  virtual float PlaySpeed() const = 0;
  // The looping sound of a dragged card, or null.
  virtual engine::AudioPlayer* CardDraggingSound() const = 0;

  // ---- the controller's match ----
  // A new fight: an empty queue, no snapshot shown, nothing running.
  virtual void Setup() = 0;
  // The simulator entered a state: its requests are queued.
  virtual void VisualizationRequestOnStateChangeCallback(const Raid::SimulatorStateSnapshot& snapshot) = 0;
  virtual void StartProcessingVisualizationQueueCoroutine() = 0;
  // Drops every pending request; the running one goes on.
  virtual void ClearVisualizationQueue() = 0;

  // ---- the fight screen's buttons ----
  // -1 steps the speed button's cycle; any other value becomes the speed.
  virtual void OnPlaySpeedModified(float speed) = 0;
  virtual void OnForceNextStageEnded() = 0;
  virtual void OnDebugNoVisuals() = 0;

  // The stage's characters mark whether the skill being aimed may target
  // them.
  virtual void UpdateCharacterModelsValidTargetIndicators(const Raid::SkillPtr& skill) = 0;

 protected:
  FightPlaybackLinks() = default;
  FightPlaybackLinks(const FightPlaybackLinks&) = default;
  FightPlaybackLinks& operator=(const FightPlaybackLinks&) = default;
};

Slot<FightPlaybackLinks>& FightPlaybackSlot(engine::Engine& engine);

// The playback of the current engine's fight, or null.
FightPlaybackLinks* CurrentFightPlayback();

}  // namespace fight
