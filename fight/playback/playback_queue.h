// `PlaybackQueue`: the playback's queue, the requests the simulator's states
// make and the one task that plays them in turn.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackQueue : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  // A new fight: an empty queue, no snapshot shown, nothing running.
  void Setup();
  // The simulator's callback: one or two requests by the snapshot's state.
  void VisualizationRequestOnStateChangeCallback(const Raid::SimulatorStateSnapshot& snapshot);
  void EnqueueVisualization(VisualizationRoutine routine, std::string name,
                            std::shared_ptr<const Raid::SimulatorStateSnapshot> snapshot);
  // Starts draining the queue, once per fight.
  void StartProcessingVisualizationQueueCoroutine();
  void VisualizationCompleteCallback();
  // Drops every pending request; the running one goes on.
  void ClearVisualizationQueue();
  bool IsProcessing() const { return processing_.IsRunning(); }

 private:
  engine::Task ProcessVisualizationQueue();

  engine::TaskHandle processing_;
  // The draining task's own end flag.
  bool drainDone_ = false;
};

}  // namespace fight
