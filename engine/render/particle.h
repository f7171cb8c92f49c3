// Particle systems and trails, recorded: nothing is simulated but the play
// state. A system plays (with its children's systems), stops or clears; one
// that does not loop stops once its duration has passed (scaled time ×
// simulation speed, particles stage of the animation step) and then calls
// OnParticlesStopped on the components of its object.
#pragma once

#include <string>

#include "engine/anim/curve.h"
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  float duration = 5.0f;
  bool loop = true;
  bool playOnEnable = true;
  float simulationSpeed = 1.0f;
  Color startColor = Color::White();
  std::string sheetSprite;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  bool IsPlaying() const { return playing_; }
  // Seconds into the current play.
  float Time() const { return time_; }

  void Advance(float delta);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  template <class F>
  void ForSystems(bool withChildren, F&& fn);
  void Record(const char* what);

  bool playing_ = false;
  float time_ = 0.0f;
};

class TrailRenderer : public Component {
 public:
  Gradient colorGradient;
  // Trail points dropped by Clear; recorded.
  int clears = 0;
  void Clear();
};

}  // namespace engine
