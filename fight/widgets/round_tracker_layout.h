// The top of the fight screen at the 1920 x 1080 reference: the row of
// round markers, the phase label and icon, the round banner and the waiting
// text; and, bottom right, the ready button with its subtitle, its timer
// ring and the countdown of the last seconds over it.
#pragma once

#include "engine/core/object.h"

namespace fight {

class RoundTracker;

struct RoundTrackerControls {
  static constexpr const char* kRoot = "RoundTracker";
  static constexpr const char* kMarkers = "RoundMarkers";
  static constexpr const char* kMarker = "Marker";  // followed by its number from 1
  static constexpr const char* kCurrent = "Current";
  static constexpr const char* kPhaseText = "PhaseText";
  static constexpr const char* kPhaseIcon = "PhaseIcon";
  static constexpr const char* kRoundText = "RoundText";
  static constexpr const char* kWaitingText = "WaitingText";
  static constexpr const char* kLastSecondsFill = "LastSecondsFill";
  static constexpr const char* kLastSecondsText = "LastSecondsText";
  static constexpr const char* kTimerEffect = "TimerEffect";
};

inline constexpr int kRoundMarkerCount = 12;

// Builds the tracker under `parent` and returns it (markers from
// "Marker1" on, left to right).
RoundTracker& BuildRoundTrackerLayout(engine::Object& parent);

}  // namespace fight
