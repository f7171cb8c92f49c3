// `AmbientSounds`: plays the battle map's ambient clips one after another
// while the gameplay scene is loaded: each round in a new shuffled order,
// every clip once, with a forced and a random silence around each. A clip
// is counted as `m_AudioDuration` long whatever its real length.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

class AmbientSounds : public engine::Component {
 public:
  // The audio manager's ambient list, taken when the component is enabled;
  // none while the manager has not set the raid's songs up.
  std::optional<std::vector<engine::AudioClipRef>> m_Sounds = std::vector<engine::AudioClipRef>{};
  // Given in the editor (it keeps its own settings and output), else made.
  engine::Ref<engine::AudioPlayer> m_AudioSource;
  // The map's set-up component; the ambience does not use it.
  engine::Ref<engine::Component> m_MapSetupHandler;
  float m_AudioDuration = 0.0f;
  float m_ForcedSilentTime = 0.0f;
  float m_MaxSilentTime = 0.0f;

  // A copy of the clips in a new random order (equal keys keep list order).
  std::vector<engine::AudioClipRef> GetShuffledSounds();

  void OnEnabled() override;

 private:
  engine::Task SetUpAudio();
  engine::Task PlayAmbientLoop();
  engine::Task CountDown(float seconds);
  float Silence();
  void StartLoopWhenThereAreClips();
};
