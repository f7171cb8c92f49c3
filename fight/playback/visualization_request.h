// `VisualizationRequest` and `VisualizationRoutine`: one queued state of the
// fight's playback, the snapshot the simulator reported with the routine
// that plays it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/task.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight {

// Builds the task that plays one request; it starts nothing by itself.
using VisualizationRoutine = std::function<engine::Task()>;

struct VisualizationRequest {
  VisualizationRequest(std::shared_ptr<const Raid::SimulatorStateSnapshot> snapshot, VisualizationRoutine routine,
                       std::string name)
      : m_Snapshot(std::move(snapshot)), m_Routine(std::move(routine)), m_Name(std::move(name)) {}

  // Shared by the requests of one state (the end of a turn queues two).
  std::shared_ptr<const Raid::SimulatorStateSnapshot> m_Snapshot;
  VisualizationRoutine m_Routine;
  // The routine's name, for the trace.
  std::string m_Name;
};

}  // namespace fight
