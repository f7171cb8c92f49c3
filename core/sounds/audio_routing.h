// What the scene sound components share: the audio manager of the current
// engine and the main mixer's "SFX" group.
#pragma once

#include <memory>
#include <string_view>

class AudioPlayback;

namespace engine {
class AudioPlayer;
class MixerGroup;
}  // namespace engine

namespace SceneAudio {

// The audio manager; one "core" warning naming `caller` when there is none.
AudioPlayback* RequireAudioManager(std::string_view caller);
// The first group of the manager's main mixer that matches "SFX"; null
// without a manager, a mixer or such a group.
std::shared_ptr<engine::MixerGroup> SfxGroup(const AudioPlayback& audio);
// Sends the source to the "SFX" group when there is one.
void RouteToSfx(engine::AudioPlayer& source, const AudioPlayback* audio);

}  // namespace SceneAudio
