// `VanityOrbsRewardHandler`: a reward of vanity orbs for one skill: the
// amount, the skill's name and picture, the orb icon and an info tooltip.
// Amount and name show at once, the picture once the skill's images are
// loaded. Locked, orb and picture are grey and the tooltip says so.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace ui {
class InfoTooltipProvider;
}  // namespace ui
class SkillDef;

namespace engine {
class Image;
class Label;
class Material;
}  // namespace engine

namespace fight {

class VanityOrbsRewardHandler : public engine::Component {
 public:
  static constexpr const char* kTooltipTextId = "INFO/TID_VANITY_ORBS_REWARD";
  static constexpr const char* kLockedTooltipTextId = "INFO/TID_VANITY_ORBS_REWARD_LOCKED";

  VanityOrbsRewardHandler() = default;
  VanityOrbsRewardHandler(const VanityOrbsRewardHandler&) = default;

  engine::Ref<engine::Label> m_Amount;
  engine::Ref<engine::Label> m_SkillName;
  engine::Ref<engine::Image> m_SkillImage;
  engine::Ref<engine::Image> m_Orb;
  std::shared_ptr<engine::Material> m_GrayMaterial;
  engine::Ref<ui::InfoTooltipProvider> m_Tooltip;

  void Setup(const std::string& skillId, int amount);
  void SetLocked(bool locked);

 private:
  void ShowPicture(const SkillDef& skill);
};

}  // namespace fight
