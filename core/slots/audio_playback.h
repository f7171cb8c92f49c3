// `AudioPlayback`: the audio manager as core's sound wrappers reach it.
#pragma once

#include "core/audio/sound_id.h"
#include "engine/audio/audio.h"

class AudioPlayback {
 public:
  virtual ~AudioPlayback() = default;

  virtual void PlaySound(SoundId id) = 0;
  virtual void PlaySound(const engine::AudioClipRef& clip) = 0;
  virtual void PlaySoundLoop(SoundId id) = 0;
  virtual void StopSoundLoop(SoundId id) = 0;
  virtual void StopSounds() = 0;
  virtual void PlayRaidMusic(bool boss) = 0;
  // With `overlap` the line plays over the current one, else replaces it.
  virtual void PlayVoiceLine(const engine::AudioClipRef& clip, bool overlap) = 0;
  // Plays only when no voice line is playing.
  virtual void PlayVoiceLineNoInterrupt(const engine::AudioClipRef& clip) = 0;
};
