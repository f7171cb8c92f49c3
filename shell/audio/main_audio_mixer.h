// The client's audio mixer, one per engine: the four volume channels the
// audio manager sets ("MASTER_VOLUME", "MUSIC_VOLUME", "SFX_VOLUME",
// "VOICES_VOLUME") and the sound-effect group its looping sources play
// through. Reached as an engine facility, so it lives as long as the
// engine that the persistent scene's audio manager points it at.
#pragma once

#include "engine/audio/mixer.h"

namespace engine {
class Engine;
}

namespace shell {

struct MainAudioMixer {
  explicit MainAudioMixer(engine::Engine& engine);

  engine::Mixer mixer;
};

}  // namespace shell
