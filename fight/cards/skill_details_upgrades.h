// What the next-level panel's two buttons ask of the skill details popup:
// upgrade the shown owned skill by one level (or say what is missing), or
// to the highest level the player can pay for. The skill book's details
// popup implements it on its popup object.
#pragma once

namespace fight {

class SkillDetailsUpgrades {
 public:
  virtual ~SkillDetailsUpgrades() = default;

  virtual void OnUpgradeButtonClicked() = 0;
  virtual void OnMaxUpgradeButtonClicked() = 0;

 protected:
  SkillDetailsUpgrades() = default;
  SkillDetailsUpgrades(const SkillDetailsUpgrades&) = default;
  SkillDetailsUpgrades& operator=(const SkillDetailsUpgrades&) = default;
};

}  // namespace fight
