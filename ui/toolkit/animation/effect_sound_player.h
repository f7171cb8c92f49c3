// `EffectSoundPlayer`: plays a sound-effect clip once through the audio
// manager; animation and UI events call it.
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace ui {

class EffectSoundPlayer : public engine::Component {
 public:
  void PlayEffect(const engine::AudioClipRef& clip);
};

}  // namespace ui
