// `SoundWhileOnScene`: loops a sound on a 3D source for as long as its
// object is enabled. A source already on the object plays its own clip at
// once; otherwise one is made and, once the persistent scene is loaded,
// plays the audio manager's clip for `m_Sound` through the "SFX" group.
#pragma once

#include "core/audio/sound_id.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

class SoundWhileOnScene : public engine::Component {
 public:
  SoundId m_Sound = SoundId::NONE;
  engine::Ref<engine::AudioPlayer> m_AudioSource;

  void OnEnabled() override;

 private:
  engine::Task SetUpAndPlay();
};
