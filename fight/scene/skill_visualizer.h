// `SkillVisualizer`: what a character's animation reports to the skill
// playback while one of its skills plays: the moments of its damage, heals,
// shields, specials, status effects and stat changes, its named effect
// moments, and the swap of its targets' materials. The skill playback
// implements it on a component; the animation reaches it through that
// component.
#pragma once

#include <string>

class SkillDef;

namespace fight {

class SkillVisualizer {
 public:
  virtual ~SkillVisualizer() = default;

  // The definition of the skill being shown; null when there is none.
  virtual const SkillDef* GetSkillDef() const = 0;

  virtual void OnEventDamage1(float value) = 0;
  virtual void OnEventDamage2(float value) = 0;
  virtual void OnEventHeal1(float value) = 0;
  virtual void OnEventHeal2(float value) = 0;
  virtual void OnEventShield1() = 0;
  virtual void OnEventShield2() = 0;
  virtual void OnEventSpecial() = 0;
  virtual void OnEventSpecial2() = 0;
  // The first status moment of a skill shows the fast effects, later ones
  // the slow ones.
  virtual void OnEventStatusEffect(bool fast) = 0;
  virtual void OnEventStatChanges() = 0;
  // A named moment: "EventFX", "EventSound", "EventSlideMove", ...
  virtual void OnEventFX(const std::string& eventName) = 0;
  virtual void SetActivateProjectileTriggered() = 0;
  virtual void ChangeTargetMaterial() = 0;
  virtual void RestoreTargetMaterial() = 0;
};

}  // namespace fight
