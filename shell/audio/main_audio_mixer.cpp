/*
 * Names the mixer's volume parameters and sound-effect group at construction, so both exist before
 * anything can use it.
 */
#include "shell/audio/main_audio_mixer.h"

#include "engine/core/engine.h"

namespace shell {

MainAudioMixer::MainAudioMixer(engine::Engine& engine) : mixer("Main", &engine.GetJournal()) {
  for (const char* parameter : {"MASTER_VOLUME", "MUSIC_VOLUME", "SFX_VOLUME", "VOICES_VOLUME"}) {
    mixer.ExposeParameter(parameter);
  }
  mixer.AddGroup("SFX");
}

}  // namespace shell
