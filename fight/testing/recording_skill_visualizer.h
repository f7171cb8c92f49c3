// A skill playback stand-in for the battle views' tests: a component that
// implements SkillVisualizer by writing each call, in order, to `calls`
// ("OnEventDamage1", "OnEventStatusEffect fast", "OnEventFX EventSlideMove",
// ...), for the skill definition a test gives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "fight/scene/skill_visualizer.h"

namespace fight_testing {

class RecordingSkillVisualizer : public engine::Component, public fight::SkillVisualizer {
 public:
  RecordingSkillVisualizer() = default;
  RecordingSkillVisualizer(const RecordingSkillVisualizer&) = default;

  const SkillDef* skillDef = nullptr;
  std::vector<std::string> calls;

  const SkillDef* GetSkillDef() const override { return skillDef; }
  void OnEventDamage1(float /*value*/) override { calls.emplace_back("OnEventDamage1"); }
  void OnEventDamage2(float /*value*/) override { calls.emplace_back("OnEventDamage2"); }
  void OnEventHeal1(float /*value*/) override { calls.emplace_back("OnEventHeal1"); }
  void OnEventHeal2(float /*value*/) override { calls.emplace_back("OnEventHeal2"); }
  void OnEventShield1() override { calls.emplace_back("OnEventShield1"); }
  void OnEventShield2() override { calls.emplace_back("OnEventShield2"); }
  void OnEventSpecial() override { calls.emplace_back("OnEventSpecial"); }
  void OnEventSpecial2() override { calls.emplace_back("OnEventSpecial2"); }
  void OnEventStatusEffect(bool fast) override {
    calls.emplace_back(fast ? "OnEventStatusEffect fast" : "OnEventStatusEffect slow");
  }
  void OnEventStatChanges() override { calls.emplace_back("OnEventStatChanges"); }
  void OnEventFX(const std::string& eventName) override { calls.push_back("OnEventFX " + eventName); }
  void SetActivateProjectileTriggered() override { calls.emplace_back("ActivateProjectile"); }
  void ChangeTargetMaterial() override { calls.emplace_back("ChangeTargetMaterial"); }
  void RestoreTargetMaterial() override { calls.emplace_back("RestoreTargetMaterial"); }
};

}  // namespace fight_testing
