// Audio clips and `AudioPlayer`: the play state of a sound source, computed
// on unscaled time in the audio stage of each animation pass; nothing is
// heard, plays and stops go to the journal (channel "audio"). A clip that
// does not loop stops at its length; one-shots overlap and leave the
// player's own play state alone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class MixerGroup;

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioPlayer : public Component {
 public:
  AudioPlayer() = default;
  // A copy keeps the settings and the clip, not the play.
  AudioPlayer(const AudioPlayer& other);

  AudioClipRef clip;
  bool loop = false;
  float volume = 1.0f;
  float spatialBlend = 0.0f;
  bool playOnEnable = false;
  std::shared_ptr<MixerGroup> output;

  // From the start of `clip`.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Overlapping plays of a clip at volume × scale; they end on their own.
  void PlayOneShot(const AudioClipRef& shot, float volumeScale = 1.0f);

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  // Seconds into the clip.
  float Time() const { return time_; }
  void SetTime(float seconds);
  // One-shots still sounding.
  std::size_t OneShotCount() const { return oneShots_.size(); }

  void Advance(float unscaledDelta);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Record(const char* what, const std::string& clipName);

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  std::vector<float> oneShots_;  // seconds left of each
};

}  // namespace engine
