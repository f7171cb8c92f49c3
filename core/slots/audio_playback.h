// `AudioPlayback`: the audio manager as core's sound wrappers reach it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/audio/sound_id.h"
#include "engine/audio/audio.h"

namespace engine {
class Mixer;
}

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

  // Plays `source` (nothing for null): without `oneShot` the source is reset
  // and given `clip` when there is one; looping follows `loop`; then, while
  // sound is on, `clip` plays as a one-shot or the source plays.
  virtual void PlayAudioSource(engine::AudioPlayer* source, bool loop, const engine::AudioClipRef& clip,
                               bool oneShot) = 0;
  // The clip registered for the id; null when there is none.
  virtual engine::AudioClipRef GetSound(SoundId id) const = 0;
  // The current map's ambient clips; null until the raid's songs are set up.
  virtual const std::vector<engine::AudioClipRef>* GetAmbientSounds() const = 0;
  // The main mixer, whose groups include "SFX"; null when there is none.
  virtual engine::Mixer* GetMainAudioMixer() const = 0;

  // --- Music the asset memory loads for it --------------------------------
  enum class EndScreenSong { Victory, Draw, Defeat };
  // The addresses of the menu songs (valid or not), by index.
  virtual std::vector<std::string> GetMenuSongsRefs() const = 0;
  // The list of loaded menu songs: one more, or emptied.
  virtual void AddMenuSong(const engine::AudioClipRef& clip) = 0;
  virtual void ClearMenuSongs() = 0;
  // The address of an end-screen song; its loaded clip.
  virtual std::string GetEndScreenSongRef(EndScreenSong song) const = 0;
  virtual void SetEndScreenSong(EndScreenSong song, const engine::AudioClipRef& clip) = 0;
  // The fight's music: kept, and the songs played when there are any.
  virtual void SetupRaidSongs(std::vector<engine::AudioClipRef> songs, std::vector<engine::AudioClipRef> bossSongs,
                              std::optional<std::vector<engine::AudioClipRef>> ambientSounds) = 0;
};
