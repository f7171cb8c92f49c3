// `SkillCardRewardHandler`: a skill card won from a chest: the plain face of
// the skill with its level, and an upgrade panel with the copies held
// against the copies the next level needs (or the surplus at the highest
// level), marked when the card can be upgraded now. The chest opening sets
// it up at the reveal, the skill details popup again after an upgrade.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

class SkillInstance;

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace fight {

class SkillVisualsHandler;

class SkillCardRewardHandler : public engine::Component {
 public:
  SkillCardRewardHandler() = default;
  SkillCardRewardHandler(const SkillCardRewardHandler&) = default;

  engine::Ref<SkillVisualsHandler> m_SkillVisualsHandler;
  // The new badge; the chest item shows it.
  engine::Ref<engine::Object> m_ContainerNew;
  // The upgrade panel; may be absent.
  engine::Ref<engine::Object> m_ContainerUpgradeable;
  engine::Ref<engine::Object> m_ProgressBar;
  engine::Ref<engine::Label> m_TextProgressBar;
  engine::Ref<engine::Image> m_ImageProgressBar;
  engine::Ref<engine::Image> m_UpgradeArrow;
  engine::Ref<engine::Object> m_BarUpgradeableFX;
  // The player did not own the skill before.
  bool m_IsNew = false;

  void Setup(const SkillInstance& card, bool isNew, bool upgradeable);
  void SetUpgradeableStatus(bool upgradeable, const SkillInstance& card);
  void SetupProgressBar(bool upgradeable, const SkillInstance& card);
};

}  // namespace fight
