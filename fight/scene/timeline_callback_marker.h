// `TimelineCallbackMarker`: a marker of a cutscene that announces a moment
// of the fight (the title, the characters' entry, the enemies' exit ...);
// the map's timeline controller starts the routines registered for it. The
// markers sit on a `TimelineCallbackTrack`.
#pragma once

#include <string>

#include "engine/anim/timeline.h"

namespace fight {

enum class CallbackEventType {
  UNDEFINED = 0,
  TITLE = 1,
  CHARACTERS_ENTRY = 2,
  ENEMIES_EXIT = 3,
  REWARD = 4,
  VERSUS_SCREEN = 5,
  SHOW_COIN = 6,
};
const char* CallbackEventTypeName(CallbackEventType type);

class TimelineCallbackMarker : public engine::TimelineMarker {
 public:
  TimelineCallbackMarker(double markerTime, CallbackEventType event, bool emitOnce, bool retroactive)
      : engine::TimelineMarker(markerTime, (retroactive ? kRetroactive : 0) | (emitOnce ? kEmitOnce : 0)),
        m_CallbackEvent(event),
        m_EmitOnce(emitOnce),
        m_Retroactive(retroactive) {}

  CallbackEventType CallbackEvent() const { return m_CallbackEvent; }

  CallbackEventType m_CallbackEvent = CallbackEventType::UNDEFINED;
  bool m_EmitOnce = false;
  bool m_Retroactive = false;
};

// The track kind that carries the callback markers of a cutscene.
struct TimelineCallbackTrack {
  static constexpr const char* kName = "Callbacks";
  static engine::TimelineTrack Make() {
    engine::TimelineTrack track;
    track.name = kName;
    track.kind = engine::TrackKind::Marker;
    return track;
  }
};

}  // namespace fight
