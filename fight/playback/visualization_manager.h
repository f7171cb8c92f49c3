// `VisualizationManager`: the fight's playback. LEAST FORM until the
// playback with its skill visualisation is built: it queues the
// simulator's snapshots, shows each at once (no animation) and, by the
// state a snapshot reports, calls the fight controller's entry for it,
// waiting for each input phase to end before it shows the next snapshot.
// Each request is journalled on "fight.playback".
#pragma once

#include <deque>
#include <memory>

#include "content/convert/active_fight_snapshot.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "sim/match/simulator_state_snapshot.h"

class VisualizationManager : public engine::Component, public ActiveFightSnapshot {
 public:
  static constexpr const char* kChannel = "fight.playback";

  VisualizationManager() = default;
  VisualizationManager(const VisualizationManager&) = default;

  // No animation is played: the least form shows every snapshot at once.
  bool m_DebugNoVisuals = true;
  // The looping sound of a dragged card; the card sets its volume.
  engine::Ref<engine::AudioPlayer> m_CardDraggingAudioSource;
  std::deque<Raid::SimulatorStateSnapshot> m_Queue;
  std::shared_ptr<const Raid::SimulatorStateSnapshot> m_CurrentSnapshot;

  void OnDestroyed() override;

  // A new fight: the queue and the shown snapshot go.
  void Setup();
  // The simulator's callback: queues the snapshot.
  void VisualizationRequestOnStateChangeCallback(const Raid::SimulatorStateSnapshot& snapshot);
  // Starts draining the queue, once per fight.
  void StartProcessingVisualizationQueueCoroutine();
  bool IsProcessing() const { return processing_.IsRunning(); }

  const Raid::SimulatorStateSnapshot* CurrentSnapshot() const override { return m_CurrentSnapshot.get(); }

 private:
  engine::Task ProcessQueue();
  engine::TaskHandle processing_;
};
