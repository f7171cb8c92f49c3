/*
 * Plays effects, loops, music and voice lines on engine players and feeds the volume settings to
 * the mixer. Setup loads the sound table into m_Clips, and calls by id look their clip up there,
 * so an id whose load failed or is still running plays nothing. Music drives itself: OnUpdate
 * starts a random song whenever the music player is idle, and SwitchPlaylist changes the list it
 * draws from, fading out a playing song first. During that fade fading_ holds OnUpdate back.
 * Players are held through refs that can turn null, so each use fetches and tests them again.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <variant>

#include "core/log/game_log.h"
#include "core/settings/setting_id.h"
#include "core/slots/manager_slots.h"
#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"

namespace shell {

namespace {

constexpr const char* kMenusSceneName = "Menus";

const char* ParameterName(AudioManager::VolumeParameter parameter) {
  switch (parameter) {
    case AudioManager::VolumeParameter::MASTER_VOLUME:
      return "MASTER_VOLUME";
    case AudioManager::VolumeParameter::MUSIC_VOLUME:
      return "MUSIC_VOLUME";
    case AudioManager::VolumeParameter::SFX_VOLUME:
      return "SFX_VOLUME";
    case AudioManager::VolumeParameter::VOICES_VOLUME:
      return "VOICES_VOLUME";
  }
  // Reached only by a value outside the enumerators, which is treated as the master volume.
  return "MASTER_VOLUME";
}

// The fallback serves three cases: no settings manager, no stored value, or a value that is
// neither float nor integer.
float VolumeSetting(SettingId id, float fallback) {
  const Settings* settings = FindCurrent(&ManagerSlots::settings);
  if (settings == nullptr) return fallback;
  const std::optional<SettingValue> value = settings->GetSettings(id);
  if (!value.has_value()) return fallback;
  if (const float* f = std::get_if<float>(&*value)) return *f;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&*value)) return static_cast<float>(*i);
  return fallback;
}

}  // namespace

// Maps a percentage to a logarithmic level. With multiplier 30, 100 gives 0 dB, 50 gives about -9
// dB and 10 gives -30 dB.
float AudioManager::VolumeToDecibels(float value, float multiplier) {
  float v = value / 100.0f;
  if (!(v > 0.0f)) v = 0.0001f;  // also catches NaN
  return std::log10(v) * multiplier;
}

void AudioManager::SetVolume(VolumeParameter parameter, float value) {
  if (m_MainAudioMixer == nullptr) return;
  m_MainAudioMixer->SetFloat(ParameterName(parameter), VolumeToDecibels(value, m_AudioMultiplier));
}

void AudioManager::Refresh() {
  SetVolume(VolumeParameter::MASTER_VOLUME, VolumeSetting(SettingId::MASTER_VOLUME, 50.0f));
  SetVolume(VolumeParameter::MUSIC_VOLUME, VolumeSetting(SettingId::MUSIC, 50.0f));
  SetVolume(VolumeParameter::SFX_VOLUME, VolumeSetting(SettingId::EFFECTS, 75.0f));
  SetVolume(VolumeParameter::VOICES_VOLUME, VolumeSetting(SettingId::VOICES, 75.0f));
  // OnUpdate leaves a paused player alone, so a paused song would otherwise stay silent.
  if (engine::AudioPlayer* music = m_MusicSource.Get()) music->UnPause();
}

// Starts from empty tables so that it can run again. Menu songs added before this point are lost,
// so they must be handed over after the clearing. The task finishes once every started load has
// reported back.
engine::Task AudioManager::Setup() {
  m_FreeLoopSources.clear();
  m_ActiveLoopSources.clear();
  m_MenuSongs.clear();
  m_Clips.clear();
  Refresh();
  pendingLoads_ = 0;
  engine::Assets& assets = GetEngine().Facility<engine::Assets>();
  std::set<SoundId> named;
  for (const SoundAsset& entry : m_SoundsAssetRef) {
    if (entry.m_Sound.empty()) continue;
    // One clip per id: a table naming an id twice keeps its first entry.
    if (!named.insert(entry.m_SoundId).second) {
      GameUtils::GameLog::LogError("The sound table names " + std::string(SoundIdName(entry.m_SoundId)) +
                                   " twice; the first entry is kept");
      continue;
    }
    // Counted before the callback is attached, so the count stays right even if the callback runs
    // at once.
    ++pendingLoads_;
    engine::Handle<engine::AudioClip> load = assets.Load<engine::AudioClip>(entry.m_Sound);
    const SoundId id = entry.m_SoundId;
    // The load can outlast this loop and the manager: the id is captured by value, and the manager
    // comes in as an argument instead of a captured this.
    load.OnCompleted(
        engine::WhileAlive(*this, [id](AudioManager& manager, const engine::Handle<engine::AudioClip>& done) {
          if (done.Succeeded()) {
            manager.m_Clips[id] = done.Shared();
          } else {
            GameUtils::GameLog::LogError("Error loading addressable sound", true);
          }
          // Failed loads count down too; otherwise one bad entry would keep Setup waiting forever.
          --manager.pendingLoads_;
        }));
  }
  co_await engine::Until([this] { return pendingLoads_ <= 0; });
  m_IsLoaded = true;
}

void AudioManager::PlaySound(SoundId id) {
  if (id == SoundId::NONE) return;
  engine::AudioClipRef clip = GetSound(id);
  if (clip == nullptr) {
    GameUtils::GameLog::LogWarning("Trying to play the sound " + std::string(SoundIdName(id)) +
                                   ", which is not present in the dictionary");
    return;
  }
  GetEngine().GetJournal().Info("audio", "play " + std::string(SoundIdName(id)));
  // The journal line above is written even when the player is gone and nothing is heard.
  if (engine::AudioPlayer* source = m_SoundSource.Get()) source->PlayOneShot(clip);
}

void AudioManager::PlaySound(const engine::AudioClipRef& clip) {
  if (clip == nullptr) return;
  GetEngine().GetJournal().Info("audio", "play " + clip->name);
  if (engine::AudioPlayer* source = m_SoundSource.Get()) source->PlayOneShot(clip);
}

// Returns null for an id without a loaded clip; callers must test for it.
engine::AudioClipRef AudioManager::GetSound(SoundId id) const {
  const auto found = m_Clips.find(id);
  return found != m_Clips.end() ? found->second : nullptr;
}

void AudioManager::StopSounds() {
  if (engine::AudioPlayer* source = m_SoundSource.Get()) source->Stop();
}

void AudioManager::StopAudioSource(engine::AudioPlayer* source) {
  if (source == nullptr) return;
  source->Stop();
  // Dropping the clip keeps an idle player from matching a later search by clip.
  source->clip = nullptr;
}

// A one-shot is laid over whatever the player is doing, while a normal play stops it and replaces
// its clip. The loop flag belongs to the player, so a one-shot also changes it for the clip
// already playing there.
void AudioManager::PlayAudioSource(engine::AudioPlayer* source, bool loop, const engine::AudioClipRef& clip,
                                   bool oneShot) {
  if (source == nullptr) return;
  if (!oneShot) {
    StopAudioSource(source);
    if (clip != nullptr) source->clip = clip;
  }
  source->loop = loop;
  if (oneShot) {
    if (clip != nullptr) source->PlayOneShot(clip);
  } else {
    source->Play();
  }
}

engine::AudioPlayer& AudioManager::GetLoopSource() {
  engine::AudioPlayer* source = nullptr;
  // Refs to destroyed players yield null and are discarded until a live one turns up or the pool
  // is empty.
  while (source == nullptr && !m_FreeLoopSources.empty()) {
    source = m_FreeLoopSources.back().Get();
    m_FreeLoopSources.pop_back();
  }
  if (source == nullptr) {
    source = &GetObject().Add<engine::AudioPlayer>();
    // Routing is done only for a new player; a pooled one keeps the output it was given when
    // added.
    if (m_MainAudioMixer != nullptr) {
      const auto groups = m_MainAudioMixer->FindMatchingGroups("SFX");
      if (!groups.empty()) source->output = groups.front();
    }
  }
  // Registered as active before it is returned, because stopping by clip and the bulk clearing
  // search this list.
  m_ActiveLoopSources.emplace_back(source);
  return *source;
}

// Moves the player from the active list to the pool. Erasing invalidates iterators into the active
// list, so a caller looping over it must leave the loop afterwards.
void AudioManager::ReleaseLoopSource(engine::AudioPlayer& source) {
  StopAudioSource(&source);
  std::erase_if(m_ActiveLoopSources, [&](const auto& ref) { return ref.Get() == &source; });
  m_FreeLoopSources.emplace_back(&source);
}

// Unlike PlaySound, a missing clip is passed over without a warning.
void AudioManager::PlaySoundLoop(SoundId id) {
  if (id == SoundId::NONE) return;
  engine::AudioClipRef clip = GetSound(id);
  if (clip != nullptr) PlaySoundLoop(clip);
}

void AudioManager::PlaySoundLoop(const engine::AudioClipRef& clip) {
  if (clip == nullptr) return;
  // Every call takes a player of its own, so starting a sound twice makes it run twice and needs
  // two stops.
  PlayAudioSource(&GetLoopSource(), true, clip, false);
}

void AudioManager::StopSoundLoop(SoundId id) {
  engine::AudioClipRef clip = GetSound(id);
  if (clip != nullptr) StopSoundLoop(clip);
}

// Stops one player, the first active one with this clip; other loops of the same clip go on.
void AudioManager::StopSoundLoop(const engine::AudioClipRef& clip) {
  for (const auto& ref : m_ActiveLoopSources) {
    engine::AudioPlayer* source = ref.Get();
    if (source != nullptr && source->clip == clip) {
      ReleaseLoopSource(*source);
      return;
    }
  }
}

void AudioManager::ClearLoopingAudioSources() {
  for (const auto& ref : m_ActiveLoopSources) StopAudioSource(ref.Get());
  // Pooled players are removed from their object as well as active ones, so both lists end up
  // empty and later loops add new players.
  for (auto* list : {&m_ActiveLoopSources, &m_FreeLoopSources}) {
    for (const auto& ref : *list) {
      if (engine::AudioPlayer* source = ref.Get()) source->GetObject().Remove(*source);
    }
    list->clear();
  }
}

void AudioManager::PlayMusic(const engine::AudioClipRef& clip, bool loop) {
  PlayAudioSource(m_MusicSource.Get(), loop, clip, false);
}

void AudioManager::StopMenuSong() { StopAudioSource(m_MusicSource.Get()); }

std::string AudioManager::GetEndScreenSongRef(EndScreenSong song) const {
  switch (song) {
    case EndScreenSong::Victory:
      return m_VictoryScreenSongRef;
    case EndScreenSong::Draw:
      return m_DrawScreenSongRef;
    case EndScreenSong::Defeat:
      return m_DefeatScreenSongRef;
  }
  return {};
}

void AudioManager::SetEndScreenSong(EndScreenSong song, const engine::AudioClipRef& clip) {
  switch (song) {
    case EndScreenSong::Victory:
      m_VictoryScreenSong = clip;
      break;
    case EndScreenSong::Draw:
      m_DrawScreenSong = clip;
      break;
    case EndScreenSong::Defeat:
      m_DefeatScreenSong = clip;
      break;
  }
}

void AudioManager::OnUpdate() {
  engine::AudioPlayer* music = m_MusicSource.Get();
  if (music == nullptr || music->IsPlaying() || music->IsPaused() || fading_) return;
  // While the menus scene is loaded its songs win over the current list, which stays stored for
  // later.
  const std::vector<engine::AudioClipRef>& songs =
      GetEngine().GetScenes().IsLoaded(kMenusSceneName) ? m_MenuSongs : m_CurrentSongs;
  if (songs.empty()) return;
  const int count = static_cast<int>(songs.size());
  // The upper bound is exclusive. The redraw avoids playing the same index twice in a row and is
  // skipped for a single song, where it would never end. The last index is shared by both lists,
  // so after a change of list it bars the same position, not the same song.
  int index = GetEngine().GetRandom().Int(0, count);
  while (index == m_LastSongIndex && count > 1) index = GetEngine().GetRandom().Int(0, count);
  m_LastSongIndex = index;
  // Not looped, so that the song ends and a later update can pick the next.
  PlayMusic(songs[static_cast<std::size_t>(index)], false);
}

// With nothing playing, the list is swapped at once and OnUpdate picks from it; otherwise the swap
// waits for the end of the fade.
void AudioManager::SwitchPlaylist(std::vector<engine::AudioClipRef> songs) {
  engine::AudioPlayer* music = m_MusicSource.Get();
  if (music == nullptr || !music->IsPlaying()) {
    m_CurrentSongs = std::move(songs);
    return;
  }
  engine::StartTask(*this, FadeOutMusic(std::move(songs)));
}

engine::Task AudioManager::FadeOutMusic(std::vector<engine::AudioClipRef> songs) {
  engine::AudioPlayer* music = m_MusicSource.Get();
  if (music == nullptr) co_return;
  fading_ = true;
  // Remembered because the fade alters the player's own volume, which the next song needs back.
  const float start = music->volume;
  float t = 0.0f;
  while (t < kFadeSeconds) {
    // Fetched again each frame, since the player may be destroyed while the task waits.
    if (engine::AudioPlayer* source = m_MusicSource.Get()) {
      // Falls in a straight line: halfway through, at 0.75 of 1.5 seconds, the volume is half of
      // start.
      source->volume = start * (1.0f - std::clamp(t / kFadeSeconds, 0.0f, 1.0f));
    }
    co_await engine::NextFrame();
    // Unscaled time keeps the fade's length independent of the game's time scale.
    t += GetEngine().GetTime().UnscaledDelta();
  }
  if (engine::AudioPlayer* source = m_MusicSource.Get()) {
    // Stopped before the volume is restored, or the old song would jump back to full loudness.
    source->Stop();
    source->volume = start;
  }
  m_CurrentSongs = std::move(songs);
  fading_ = false;
}

void AudioManager::SetupRaidSongs(std::vector<engine::AudioClipRef> songs, std::vector<engine::AudioClipRef> bossSongs,
                                  std::optional<std::vector<engine::AudioClipRef>> ambientSounds) {
  m_RaidSongs = std::move(songs);
  m_RaidBossSongs = std::move(bossSongs);
  // Keeps "no list" apart from "an empty list", which m_AmbientSounds alone cannot express.
  ambientSet_ = ambientSounds.has_value();
  m_AmbientSounds = ambientSounds ? std::move(*ambientSounds) : std::vector<engine::AudioClipRef>();
  // Passes a copy, so the raid songs remain available to PlayRaidMusic. An empty list leaves the
  // current music as it is.
  if (!m_RaidSongs.empty()) SwitchPlaylist(m_RaidSongs);
}

// Copies the chosen list, so a fight can switch to the boss songs and back.
void AudioManager::PlayRaidMusic(bool boss) { SwitchPlaylist(boss ? m_RaidBossSongs : m_RaidSongs); }

void AudioManager::StopPlayingRaidSong() {
  StopAudioSource(m_MusicSource.Get());
  // Stopping alone would not do: OnUpdate would see an idle player and start another song from
  // this list.
  m_CurrentSongs.clear();
  m_RaidSongs.clear();
  m_RaidBossSongs.clear();
}

void AudioManager::StopEndMatchSong() {
  StopAudioSource(m_MusicSource.Get());
  StopSounds();
  // Lets go of the result clips, so they have to be set again before another end screen can use
  // them.
  m_VictoryScreenSong = nullptr;
  m_DrawScreenSong = nullptr;
  m_DefeatScreenSong = nullptr;
}

// With overlap the line is added on top of a running one; without it the running line is cut off.
void AudioManager::PlayVoiceLine(const engine::AudioClipRef& clip, bool overlap) {
  PlayAudioSource(m_VoicesSource.Get(), false, clip, overlap);
}

void AudioManager::PlayVoiceLineNoInterrupt(const engine::AudioClipRef& clip) {
  engine::AudioPlayer* voices = m_VoicesSource.Get();
  // A line that arrives while another is playing is dropped, not queued.
  if (voices == nullptr || voices->IsPlaying()) return;
  PlayAudioSource(voices, false, clip, false);
}

void AudioManager::StopVoiceLine() { StopAudioSource(m_VoicesSource.Get()); }

// Null means that no list was given. Otherwise the pointer refers to the member itself, so its
// contents change with the next SetupRaidSongs.
const std::vector<engine::AudioClipRef>* AudioManager::GetAmbientSounds() const {
  return ambientSet_ ? &m_AmbientSounds : nullptr;
}

}  // namespace shell
