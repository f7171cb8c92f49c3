// How a skill is shown when it is played: the caster's animation with the
// effect and sound of each of its events (`SkillAnimation`), or, for a skill
// played without an animation, the effects of its combat events
// (`SkillVFXNoAnimation`). The effects and sounds are named by address and
// loaded on demand by the skill definition that holds them; the loaded
// assets are run-time state, never read from or written to the catalogue.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/loaded_asset.h"
#include "content/defs/skill_vfx.h"
#include "engine/audio/audio.h"

class SkillAnimation {
 public:
  // One event of the clip.
  class EventConfig {
   public:
    std::string m_EventName;
    // Where the effect and the sound are loaded from.
    std::string m_VFXRef;
    std::string m_SFXRef;

    // The loaded effect and sound; null until loaded.
    mutable LoadedAsset<SkillVFX> m_VFX;
    mutable LoadedAsset<engine::AudioClip> m_SFX;
  };

  // Address of the clip the caster plays.
  std::string m_AnimationClip;
  float m_SpeedMultiplier = 1.0f;
  // In the order the clip raises its events.
  std::vector<EventConfig> m_EventsConfiguration;
};
CONTENT_JSON_DECLARE(SkillAnimation::EventConfig)
CONTENT_JSON_DECLARE(SkillAnimation)

class SkillVFXNoAnimation {
 public:
  // The effect of one combat event.
  class EventConfig {
   public:
    EventConfig() = default;
    explicit EventConfig(std::string combatEffect) : m_CombatEffect(std::move(combatEffect)) {}

    // The combat event: played as the animation event "Event" + this name;
    // "SelfVFX" plays on the caster.
    std::string m_CombatEffect;
    std::string m_VFXRef;
    std::string m_SFXRef;

    // The loaded effect and sound; null until loaded.
    mutable LoadedAsset<SkillVFX> m_VFX;
    mutable LoadedAsset<engine::AudioClip> m_SFX;
  };

  std::vector<EventConfig> m_EffectsConfiguration;
};
CONTENT_JSON_DECLARE(SkillVFXNoAnimation::EventConfig)
CONTENT_JSON_DECLARE(SkillVFXNoAnimation)
