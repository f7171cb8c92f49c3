// A hero's assets loaded around a fight: the fight voice lines and the
// versus-screen picture.
#include <string>

#include "content/defs/hero_def.h"
#include "core/log/game_log.h"

// Decides which kinds `LoadVoicelines` loads; a kind has to be listed here or its clips are
// skipped.
bool HeroDef::IsFightVoiceline(VoiceLineType kind) {
  switch (kind) {
    case VoiceLineType::SKILL_SELECTED:
    case VoiceLineType::SKILL_NOT_READY:
    case VoiceLineType::BOSS_SPAWN_VULCANUS:
    case VoiceLineType::BOSS_SPAWN_OLD_HUNTER:
    case VoiceLineType::BOSS_SPAWN_LEVIATAS:
    case VoiceLineType::CANNOT_DO_THAT:
      return true;
    default:
      return false;
  }
}

// Builds the index on the first call and returns the same one afterwards. It holds pointers into
// `m_VoicelineRefsDictionary`, so that list must not change once the index exists.
const HeroDef::VoicelineRefs& HeroDef::GetVoicelineRefs() const {
  if (m_AssetRefVoicelinesDictionary) return *m_AssetRefVoicelinesDictionary;
  VoicelineRefs& refs = m_AssetRefVoicelinesDictionary.emplace();
  for (const VoicelinesRefArray& entry : m_VoicelineRefsDictionary) {
    if (refs.ContainsKey(entry.m_Voiceline)) {
      GameUtils::GameLog::LogError("HeroDef " + m_Id + " lists voice-line kind " +
                                   std::to_string(static_cast<int>(entry.m_Voiceline)) +
                                   " twice; its first list is used");
      continue;
    }
    refs.Add(entry.m_Voiceline, &entry.m_VoicelinesRefArray);
  }
  return refs;
}

void HeroDef::LoadVoicelines() const {
  // Lines loaded before are given back first: dropping them unreleased
  // would leave their counts held for good.
  UnloadVoicelines();
  // A listed fight kind gets its entry before its clips are requested, so a kind whose clips all
  // fail has an empty list, not a missing one.
  LoadedVoicelines& loaded = m_LoadedVoicelinesDictionary.emplace();
  for (const VoicelinesRefArray& entry : m_VoicelineRefsDictionary) {
    if (!IsFightVoiceline(entry.m_Voiceline)) continue;
    // A kind listed twice loads into one list, so no clip is lost.
    if (!loaded.ContainsKey(entry.m_Voiceline)) loaded.Add(entry.m_Voiceline, {});
    const VoiceLineType kind = entry.m_Voiceline;
    for (const std::string& address : entry.m_VoicelinesRefArray) {
      voicelineLoads_.Start(address, [this, kind](const engine::Handle<engine::AudioClip>& done) {
        if (done.Succeeded()) {
          // Clips are appended as they complete, which need not be the listed order. One that
          // arrives when the dictionary has been reset is dropped.
          if (m_LoadedVoicelinesDictionary) (*m_LoadedVoicelinesDictionary)[kind].push_back(done.Shared());
        } else {
          GameUtils::GameLog::LogError("Error loading addressable audio clip of " + m_Id, true);
        }
      });
    }
  }
}

void HeroDef::UnloadVoicelines() const {
  voicelineLoads_.ReleaseAll();
  m_LoadedVoicelinesDictionary.reset();
}

void HeroDef::LoadVersusScreenImage() const {
  if (!CountedLoads<engine::Sprite>::IsValidKey(m_VersusScreenImageRef) || m_VersusScreenImage != nullptr) return;
  versusImageLoads_.StartInto(m_VersusScreenImageRef, m_VersusScreenImage,
                              "Error loading addressable image of " + m_Id);
}

// Does nothing until the picture has arrived. Clearing the pointer also lets
// `LoadVersusScreenImage` start again, since it returns early while a picture is held.
void HeroDef::UnloadVersusScreenImage() const {
  if (m_VersusScreenImage == nullptr) return;
  m_VersusScreenImage = nullptr;
  versusImageLoads_.ReleaseAll();
}
