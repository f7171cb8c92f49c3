// What the scene sound components share: the audio manager of the current
// engine, the 3D source they make and the main mixer's "SFX" group.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/task.h"

class AudioPlayback;

namespace engine {
class AudioPlayer;
class MixerGroup;
class Object;
}  // namespace engine

namespace SceneAudio {

// The audio manager; one "core" warning naming `caller` when there is none.
AudioPlayback* RequireAudioManager(std::string_view caller);
// The first group of the manager's main mixer that matches "SFX"; null
// without a manager, a mixer or such a group.
std::shared_ptr<engine::MixerGroup> SfxGroup(const AudioPlayback& audio);
// Sends the source to the "SFX" group when there is one.
void RouteToSfx(engine::AudioPlayer& source, const AudioPlayback* audio);
// A fully 3D source added to the object.
engine::AudioPlayer& AddSpatialSource(engine::Object& object, bool loop);
// Waits frame by frame until the persistent scene (with the audio manager's
// mixer) is loaded.
engine::Task PersistentSceneLoaded();

}  // namespace SceneAudio
