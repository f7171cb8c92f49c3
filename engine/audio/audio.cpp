/*
 * Keeps the play state of sound sources and moves it forward by the engine's unscaled frame time.
 * A player joins the engine's shared runner when enabled and leaves it when disabled, and the
 * runner's callback in the audio animation stage advances the players it holds. The main clip is
 * tracked by a playing flag, a paused flag and a position, while one-shots are a separate list of
 * remaining seconds. Starts, stops and natural ends go to the journal once the component is
 * created.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_step.h"
#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/core/registered_components.h"

namespace engine {

namespace {

class AudioRunner {
 public:
  // The stage callback captures this, so the runner must stay at the same address for as long as
  // the stage can run.
  explicit AudioRunner(Engine& engine) {
    engine.Facility<AnimationStep>().SetStage(AnimationStage::Audio, [this, &engine] {
      const float delta = engine.GetTime().UnscaledDelta();
      players_.ForEach([delta](AudioPlayer& p) { p.Advance(delta); });
    });
  }
  RegisteredComponents<AudioPlayer> players_;
};

}  // namespace

// The play fields are left out of the list and take their defaults, so a copy of a playing source
// starts stopped.
AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      spatialBlend(other.spatialBlend),
      playOnEnable(other.playOnEnable),
      output(other.output) {}

void AudioPlayer::Record(const char* what, const std::string& clipName) {
  if (!IsCreated()) return;
  GetEngine().GetJournal().Info(
      "audio", what,
      {{"object", GetObject().Name()}, {"clip", clipName}, {"group", output ? output->Path() : std::string()}});
}

void AudioPlayer::Play() {
  if (!clip) {
    playing_ = false;
    return;
  }
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  Record("Play", clip->name);
}

void AudioPlayer::Stop() {
  // Journalled only if there was something to stop; a paused clip counts, because pausing leaves
  // playing_ set.
  if (playing_ || !oneShots_.empty()) Record("Stop", clip ? clip->name : std::string());
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  oneShots_.clear();
}

void AudioPlayer::Pause() {
  if (playing_) paused_ = true;
}

void AudioPlayer::UnPause() { paused_ = false; }

void AudioPlayer::PlayOneShot(const AudioClipRef& shot, float volumeScale) {
  if (!shot) return;
  oneShots_.push_back(shot->length);
  if (!IsCreated()) return;
  GetEngine().GetJournal().Info(
      "audio", "PlayOneShot",
      {{"object", GetObject().Name()}, {"clip", shot->name}, {"volume", std::to_string(volume * volumeScale)}});
}

void AudioPlayer::SetTime(float seconds) {
  const float length = clip ? clip->length : 0.0f;
  time_ = std::clamp(seconds, 0.0f, length);
}

void AudioPlayer::Advance(float unscaledDelta) {
  if (!oneShots_.empty()) {
    for (float& left : oneShots_) left -= unscaledDelta;
    std::erase_if(oneShots_, [](float left) { return left <= 0.0f; });
  }
  // One-shots were counted down above this check, so they run on while the main clip is paused or
  // stopped.
  if (!playing_ || paused_ || !clip) return;
  time_ += unscaledDelta;
  if (time_ < clip->length) return;
  if (loop && clip->length > 0.0f) {
    // The remainder keeps the overshoot: at 1.25 s in a 1 s clip, play goes on from 0.25 s. A
    // zero-length clip never gets here, as fmod by zero gives NaN; it ends below even when
    // looping.
    time_ = std::fmod(time_, clip->length);
    return;
  }
  time_ = 0.0f;
  playing_ = false;
  Record("Ended", clip->name);
}

void AudioPlayer::OnEnabled() {
  GetEngine().Facility<AudioRunner>().players_.Add(this);
  if (playOnEnable) Play();
}

void AudioPlayer::OnDisabled() {
  GetEngine().Facility<AudioRunner>().players_.Remove(this);
  // A disabled source falls silent.
  playing_ = false;
  paused_ = false;
  oneShots_.clear();
}

}  // namespace engine
