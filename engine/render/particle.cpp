/*
 * Keeps the play state of particle systems and writes its changes to the journal. Enabling a
 * system adds it to a per-engine runner, which advances the registered systems in the particles
 * stage of the animation step. A system that runs out then tells the components of its object.
 */
#include "engine/render/particle.h"

#include "engine/anim/animation_step.h"
#include "engine/core/engine.h"
#include "engine/core/registered_components.h"

namespace engine {

namespace {

class ParticleRunner {
 public:
  // The stage callback captures this runner, so the runner must stay at its address while the
  // stage can run.
  explicit ParticleRunner(Engine& engine) {
    engine.Facility<AnimationStep>().SetStage(AnimationStage::Particles, [this, &engine] {
      const float delta = engine.GetTime().Delta();
      systems_.ForEach([delta](ParticleSystem& s) { s.Advance(delta); });
    });
  }
  RegisteredComponents<ParticleSystem> systems_;
};

}  // namespace

// The play state and time are not copied, so a copy starts stopped at zero until something plays
// it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      loop(other.loop),
      playOnEnable(other.playOnEnable),
      simulationSpeed(other.simulationSpeed),
      startColor(other.startColor),
      sheetSprite(other.sheetSprite) {}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  // The search includes this object's own system, so one call covers parent and children.
  for (ParticleSystem* s : GetObject().GetAllInChildren<ParticleSystem>()) fn(*s);
}

void ParticleSystem::Record(const char* what) {
  if (IsCreated()) GetEngine().GetJournal().Info("particles", what, {{"object", GetObject().Name()}});
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    // Playing a running system does not restart its time.
    if (s.playing_) return;
    s.playing_ = true;
    s.time_ = 0.0f;
    s.Record("Play");
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    if (!s.playing_) return;
    s.playing_ = false;
    s.Record("Stop");
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) { s.Record("Clear"); });
}

void ParticleSystem::Advance(float delta) {
  if (!playing_) return;
  time_ += delta * simulationSpeed;
  // With duration 1 and time 1.0 the test 1.0 < 1.0 fails and the system stops. A looping one
  // never ends here, and its time keeps growing.
  if (loop || time_ < duration) return;
  // Cleared before the callbacks, so a listener that calls Play restarts the system instead of
  // being ignored.
  playing_ = false;
  Record("Stopped");
  Object& object = GetObject();
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& c = object.ComponentAt(i);
    if (c.IsActiveAndEnabled()) RunGuarded(GetEngine(), "OnParticlesStopped", [&] { c.OnParticlesStopped(); });
  }
}

void ParticleSystem::OnEnabled() {
  GetEngine().Facility<ParticleRunner>().systems_.Add(this);
  // Only this system starts, since child systems follow their own playOnEnable.
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisabled() {
  GetEngine().Facility<ParticleRunner>().systems_.Remove(this);
  // Ends the play quietly: no journal line and no OnParticlesStopped.
  playing_ = false;
}

void TrailRenderer::Clear() {
  ++clears;
  if (IsCreated()) GetEngine().GetJournal().Info("particles", "Trail cleared", {{"object", GetObject().Name()}});
}

}  // namespace engine
