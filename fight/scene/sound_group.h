// `SoundGroup`: a set of voice-line clips of which a clip event plays one,
// picked at random.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace fight {

class SoundGroup : public engine::Component {
 public:
  SoundGroup() = default;
  SoundGroup(const SoundGroup&) = default;

  std::vector<engine::AudioClipRef> m_AudioList;
};

}  // namespace fight
