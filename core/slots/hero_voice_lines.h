// `ActiveHeroVoiceLines`: the loaded voice-line clips of the hero whose turn
// a shown fight is at, as the fight client hands them to core (core never
// reads a definition). The fight fills ManagerSlots::heroVoiceLines.
#pragma once

#include <map>
#include <vector>

#include "core/audio/sound_id.h"
#include "engine/audio/audio.h"

class ActiveHeroVoiceLines {
 public:
  using ClipsByKind = std::map<VoiceLineType, std::vector<engine::AudioClipRef>>;

  virtual ~ActiveHeroVoiceLines() = default;

  // The active hero's loaded clips by kind; null when no hero is active or
  // its voice lines are not loaded.
  virtual const ClipsByKind* GetActiveHeroVoiceLines() const = 0;
};
