/*
 * Names the JSON keys for showing a skill with or without an animation. Each of the two top-level
 * records holds a list of its own event type, and both event types pair a trigger name with the
 * addresses of an effect and a sound.
 */
#include "content/defs/skill_animation.h"

namespace {

// m_VFX and m_SFX stay out of this list, since a key here would make loaded state part of the
// JSON.
template <class V, class R>
void AnimationEventFields(V& visit, R& r) {
  visit("m_EventName", r.m_EventName);
  visit("m_VFXRef", r.m_VFXRef);
  visit("m_SFXRef", r.m_SFXRef);
}

template <class V, class R>
void AnimationFields(V& visit, R& r) {
  visit("m_AnimationClip", r.m_AnimationClip);
  visit("m_SpeedMultiplier", r.m_SpeedMultiplier);
  visit("m_EventsConfiguration", r.m_EventsConfiguration);
}

// Triggered by a combat effect instead of a clip event; the two address keys are the same.
template <class V, class R>
void NoAnimationEventFields(V& visit, R& r) {
  visit("m_CombatEffect", r.m_CombatEffect);
  visit("m_VFXRef", r.m_VFXRef);
  visit("m_SFXRef", r.m_SFXRef);
}

template <class V, class R>
void NoAnimationFields(V& visit, R& r) {
  visit("m_EffectsConfiguration", r.m_EffectsConfiguration);
}

}  // namespace

CONTENT_JSON_RECORD(SkillAnimation::EventConfig, AnimationEventFields)
CONTENT_JSON_RECORD(SkillAnimation, AnimationFields)
CONTENT_JSON_RECORD(SkillVFXNoAnimation::EventConfig, NoAnimationEventFields)
CONTENT_JSON_RECORD(SkillVFXNoAnimation, NoAnimationFields)
