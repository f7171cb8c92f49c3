/*
 * Each wrapper asks Audio() for the audio manager and forwards to it, doing nothing when the
 * answer is null. Audio() is the one place where the mute rule is applied: one-shot sounds and
 * voice lines ask for it, while loops, stops and raid music pass false and go through even when
 * fight visuals are off.
 */
#include "core/utils/sound.h"

#include "core/slots/manager_slots.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"

namespace GameUtils {

namespace {

bool FightVisualsOff(const ManagerSlots& slots) {
  const FightPlayback* playback = slots.fightPlayback.Get();
  return playback != nullptr && playback->IsNoVisuals() && IsGameplaySceneLoaded();
}

AudioPlayback* Audio(const char* caller, bool respectMute) {
  ManagerSlots* slots = CurrentSlots();
  // The mute test comes before Require, so a muted call never gets as far as asking for the
  // manager.
  if (slots == nullptr || (respectMute && FightVisualsOff(*slots))) return nullptr;
  return slots->Require(slots->audio, "audio manager", caller);
}

}  // namespace

void PlaySound(SoundId id) {
  if (AudioPlayback* audio = Audio("PlaySound", true)) audio->PlaySound(id);
}

void PlaySound(const engine::AudioClipRef& clip) {
  if (AudioPlayback* audio = Audio("PlaySound", true)) audio->PlaySound(clip);
}

void PlaySoundLoop(SoundId id) {
  if (AudioPlayback* audio = Audio("PlaySoundLoop", false)) audio->PlaySoundLoop(id);
}

void StopSoundLoop(SoundId id) {
  if (AudioPlayback* audio = Audio("StopSoundLoop", false)) audio->StopSoundLoop(id);
}

void StopSounds() {
  if (AudioPlayback* audio = Audio("StopSounds", false)) audio->StopSounds();
}

void PlayRaidMusic(bool boss) {
  if (AudioPlayback* audio = Audio("PlayRaidMusic", false)) audio->PlayRaidMusic(boss);
}

void PlayVoiceLine(const engine::AudioClipRef& clip, bool overlap) {
  if (AudioPlayback* audio = Audio("PlayVoiceLine", true)) audio->PlayVoiceLine(clip, overlap);
}

void PlayVoiceLine(const std::vector<engine::AudioClipRef>& clips, bool overlap, bool interrupt) {
  if (clips.empty()) return;
  std::size_t index = 0;
  if (clips.size() > 1) {
    engine::Engine* engine = engine::Engine::Current();
    // The upper bound is exclusive, so the index stays inside the list. Without an engine the
    // first clip is used.
    if (engine != nullptr) index = static_cast<std::size_t>(engine->GetRandom().Int(0, static_cast<int>(clips.size())));
  }
  AudioPlayback* audio = Audio("PlayVoiceLine", true);
  if (audio == nullptr) return;
  if (interrupt) {
    // `overlap` matters only on this branch; the other call does not take it.
    audio->PlayVoiceLine(clips[index], overlap);
  } else {
    audio->PlayVoiceLineNoInterrupt(clips[index]);
  }
}

}  // namespace GameUtils
