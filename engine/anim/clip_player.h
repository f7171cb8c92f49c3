// `ClipPlayer`: plays one clip on its object, without states: its events go
// to the object's components as an animator's do; a clip that does not loop
// stops at its end. Advanced in the animator stage, on scaled time.
#pragma once

#include <cstdint>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  ClipPlayer() = default;
  // A copy keeps the clip and the settings, not the play.
  ClipPlayer(const ClipPlayer& other);

  ClipRef clip;
  float speed = 1.0f;
  bool playOnEnable = false;

  // From the start.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Seconds into the clip (within one loop).
  float Time() const;

  void Advance(float delta);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool playing_ = false;
  bool firstPass_ = true;
  double time_ = 0.0;  // summed in double, as the animator's
  std::uint64_t plays_ = 0;
};

}  // namespace engine
