/*
 * Helpers for scene components that play sound: they find the audio manager, make a positioned
 * source and connect it to the mixer's effects group. Callers make the source first, wait for the
 * persistent scene and then route it.
 */
#include "core/scene/audio_routing.h"

#include "core/slots/manager_slots.h"
#include "core/utils/scene_checks.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/object.h"

namespace SceneAudio {

AudioPlayback* RequireAudioManager(std::string_view caller) {
  return RequireCurrent(&ManagerSlots::audio, "audio manager", caller);
}

std::shared_ptr<engine::MixerGroup> SfxGroup(const AudioPlayback& audio) {
  const engine::Mixer* mixer = audio.GetMainAudioMixer();
  if (mixer == nullptr) return nullptr;
  const auto groups = mixer->FindMatchingGroups("SFX");
  // Of several matching groups the first is used; null means no mixer or no match.
  return groups.empty() ? nullptr : groups.front();
}

void RouteToSfx(engine::AudioPlayer& source, const AudioPlayback* audio) {
  if (audio == nullptr) return;
  // Without a group the source keeps the output it had.
  if (auto group = SfxGroup(*audio)) source.output = std::move(group);
}

engine::AudioPlayer& AddSpatialSource(engine::Object& object, bool loop) {
  engine::AudioPlayer& source = object.Add<engine::AudioPlayer>();
  source.loop = loop;
  // 1 makes the sound fully three-dimensional.
  source.spatialBlend = 1.0f;
  return source;
}

engine::Task PersistentSceneLoaded() {
  co_await engine::Until([] { return GameUtils::IsPersistentSceneLoaded(); });
}

}  // namespace SceneAudio
