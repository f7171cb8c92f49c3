// Timeline assets: a duration and named tracks of kind animation (clips
// naming the animator state to play), camera (clips naming the virtual
// camera to show) or marker; markers carry a time, a payload and the flags
// retroactive (2) and emit-once (4). Game code may derive its own marker
// types; receivers tell them apart by type.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TrackKind { Animation, Camera, Marker };

class TimelineMarker {
 public:
  static constexpr int kRetroactive = 2;
  static constexpr int kEmitOnce = 4;

  TimelineMarker() = default;
  TimelineMarker(double markerTime, int markerFlags, std::string markerPayload = {})
      : time(markerTime), flags(markerFlags), payload(std::move(markerPayload)) {}
  virtual ~TimelineMarker() = default;

  bool Retroactive() const { return (flags & kRetroactive) != 0; }
  bool EmitOnce() const { return (flags & kEmitOnce) != 0; }

  double time = 0.0;
  int flags = 0;
  std::string payload;
};

struct TimelineClip {
  double start = 0.0;
  double duration = 0.0;
  std::string name;  // animator state, or virtual camera object
};

struct TimelineTrack {
  std::string name;
  TrackKind kind = TrackKind::Marker;
  std::vector<std::shared_ptr<const TimelineMarker>> markers;
  std::vector<TimelineClip> clips;
};

class TimelineAsset {
 public:
  std::string name;
  double duration = 0.0;
  std::vector<TimelineTrack> tracks;
};

// Implemented by components that take a timeline's notifications; the
// player sends them to those on its own object.
class TimelineReceiver {
 public:
  virtual void OnNotify(const TimelineMarker& marker) = 0;

 protected:
  ~TimelineReceiver() = default;
};

}  // namespace engine
