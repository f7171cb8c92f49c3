// `AudioManager`: the one persistent owner of the game's sound. It keeps the
// table from sound id to loaded clip, plays one-shots (overlapping on one
// player), looping sounds (on pooled players, destroyed in bulk at every
// scene load) and voice lines, runs the background music (menu songs, the
// map's raid and boss songs, the result songs of a fight) and turns the four
// volume settings into mixer levels. Every one-shot is journalled as
// "audio: play ID".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/sound_id.h"
#include "core/base/manager.h"
#include "core/slots/audio_playback.h"
#include "engine/audio/audio.h"
#include "engine/core/tracked.h"

namespace engine {
class Mixer;
}

namespace shell {

class AudioManager : public Manager, public AudioPlayback {
 public:
  using SoundId = ::SoundId;
  using VoiceLineType = ::VoiceLineType;

  enum class VolumeParameter : int { MASTER_VOLUME = 0, MUSIC_VOLUME = 1, SFX_VOLUME = 2, VOICES_VOLUME = 3 };

  struct SoundAsset {
    SoundId m_SoundId = SoundId::NONE;
    // The clip's address; empty entries are skipped.
    std::string m_Sound;
  };

  static constexpr float kFadeSeconds = 1.5f;

  std::map<SoundId, engine::AudioClipRef> m_Clips;
  std::vector<SoundAsset> m_SoundsAssetRef;
  float m_AudioMultiplier = 30.0f;
  engine::Mixer* m_MainAudioMixer = nullptr;
  engine::Ref<engine::AudioPlayer> m_MusicSource;
  engine::Ref<engine::AudioPlayer> m_SoundSource;
  engine::Ref<engine::AudioPlayer> m_VoicesSource;
  std::vector<std::string> m_MenuSongsRefs;
  std::string m_VictoryScreenSongRef, m_DrawScreenSongRef, m_DefeatScreenSongRef;
  engine::AudioClipRef m_VictoryScreenSong, m_DrawScreenSong, m_DefeatScreenSong;
  std::vector<engine::AudioClipRef> m_CurrentSongs;
  std::vector<engine::AudioClipRef> m_RaidSongs;
  std::vector<engine::AudioClipRef> m_RaidBossSongs;
  std::vector<engine::AudioClipRef> m_AmbientSounds;
  int m_LastSongIndex = -1;
  std::vector<engine::Ref<engine::AudioPlayer>> m_FreeLoopSources;  // a stack: the back is the top
  std::vector<engine::Ref<engine::AudioPlayer>> m_ActiveLoopSources;

  std::vector<engine::AudioClipRef>& MenuSongs() { return m_MenuSongs; }
  void SetMenuSongs(std::vector<engine::AudioClipRef> songs) { m_MenuSongs = std::move(songs); }

  // The asset memory's side of the music: the addresses it loads and the
  // clips it hands back.
  std::vector<std::string> GetMenuSongsRefs() const override { return m_MenuSongsRefs; }
  void AddMenuSong(const engine::AudioClipRef& clip) override { m_MenuSongs.push_back(clip); }
  void ClearMenuSongs() override { m_MenuSongs.clear(); }
  std::string GetEndScreenSongRef(EndScreenSong song) const override;
  void SetEndScreenSong(EndScreenSong song, const engine::AudioClipRef& clip) override;

  engine::Task Setup() override;
  // Applies the four volume settings and resumes the music.
  void Refresh();
  void EnableAudio() { Refresh(); }
  // `value` 0 to 100; 0 or less gives the floor of -120 dB (with the
  // default multiplier), never minus infinity.
  void SetVolume(VolumeParameter parameter, float value);
  static float VolumeToDecibels(float value, float multiplier);

  void PlaySound(SoundId id) override;
  void PlaySound(const engine::AudioClipRef& clip) override;
  engine::AudioClipRef GetSound(SoundId id) const override;
  void StopSounds() override;
  void PlaySoundLoop(SoundId id) override;
  void PlaySoundLoop(const engine::AudioClipRef& clip);
  void StopSoundLoop(SoundId id) override;
  void StopSoundLoop(const engine::AudioClipRef& clip);
  void ClearLoopingAudioSources();
  void PlayAudioSource(engine::AudioPlayer* source, bool loop, const engine::AudioClipRef& clip, bool oneShot) override;
  void PlayMusic(const engine::AudioClipRef& clip, bool loop);
  void StopMenuSong();
  // Without an ambient list (the fight's assets released) the map has none.
  void SetupRaidSongs(std::vector<engine::AudioClipRef> songs, std::vector<engine::AudioClipRef> bossSongs,
                      std::optional<std::vector<engine::AudioClipRef>> ambientSounds) override;
  void PlayRaidMusic(bool boss) override;
  void StopPlayingRaidSong();
  void StopEndMatchSong();
  void PlayVoiceLine(const engine::AudioClipRef& clip, bool overlap) override;
  void PlayVoiceLineNoInterrupt(const engine::AudioClipRef& clip) override;
  void StopVoiceLine();
  const std::vector<engine::AudioClipRef>* GetAmbientSounds() const override;
  engine::Mixer* GetMainAudioMixer() const override { return m_MainAudioMixer; }

  void OnUpdate() override;

 private:
  static void StopAudioSource(engine::AudioPlayer* source);
  void SwitchPlaylist(std::vector<engine::AudioClipRef> songs);
  engine::Task FadeOutMusic(std::vector<engine::AudioClipRef> songs);
  engine::AudioPlayer& GetLoopSource();
  void ReleaseLoopSource(engine::AudioPlayer& source);

  std::vector<engine::AudioClipRef> m_MenuSongs;
  bool ambientSet_ = false;
  bool fading_ = false;
  int pendingLoads_ = 0;
};

}  // namespace shell
