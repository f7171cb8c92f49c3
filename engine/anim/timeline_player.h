// `TimelinePlayer`: plays a timeline asset on its object. In each timeline
// pass (frame step 8, scaled time) while playing: time += delta × speed;
// the markers in (previous, now] go to the object's receivers in time order,
// emit-once ones once per play; on the first pass of a play the retroactive
// markers before the start time come first, and the markers at the start
// time are included. Setting the time jumps without sending anything. At the
// duration the player stops and raises `stopped` in that pass. Camera tracks
// bound to a camera brain override its choice of virtual camera while the
// player plays; animation tracks bound to an animator play their clips'
// states as the clips begin.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/timeline.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/tracked.h"

namespace engine {

class TimelinePlayer : public Component {
 public:
  TimelinePlayer() = default;
  // A copy keeps the asset, bindings and speed; it starts stopped.
  TimelinePlayer(const TimelinePlayer& other);

  void SetAsset(std::shared_ptr<const TimelineAsset> asset);
  const TimelineAsset* Asset() const { return asset_.get(); }

  void Play();
  // Keeps the time; Play resumes.
  void Pause();
  // Ends the play (the time goes back to 0) and raises `stopped` when it
  // was playing or paused.
  void Stop();
  bool IsPlaying() const { return state_ == State::Playing; }

  double Time() const { return time_; }
  void SetTime(double seconds);
  double Duration() const;
  double Speed() const { return speed_; }
  void SetSpeed(double speed) { speed_ = speed > 0.0 ? speed : 0.0; }

  Event<TimelinePlayer&> stopped;

  // Outputs: a camera brain for camera tracks, an animator for animation
  // tracks. A binding by name wins over one by kind.
  void Bind(std::string_view trackName, Component* target);
  void BindKind(TrackKind kind, Component* target);
  Component* BindingOf(const TimelineTrack& track) const;

  void Advance(float delta);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Binding {
    std::string track;  // empty: by kind
    TrackKind kind;
    Ref<Component> target;
  };
  struct Placed {
    double time;
    const TimelineMarker* marker;
  };

  void Send(const TimelineMarker& marker);
  void DriveTracks(double before);
  void ReleaseOutputs();
  void End();

  std::shared_ptr<const TimelineAsset> asset_;
  std::vector<Placed> markers_;  // every track's markers, in time order
  std::vector<const TimelineMarker*> sentOnce_;
  std::vector<Binding> bindings_;
  State state_ = State::Stopped;
  double time_ = 0.0;
  double startTime_ = 0.0;
  double speed_ = 1.0;
  bool firstPass_ = true;
  std::uint64_t plays_ = 0;
};

}  // namespace engine
