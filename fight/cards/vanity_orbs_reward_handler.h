// `VanityOrbsRewardHandler`: a reward of vanity orbs for one skill: the
// amount, the skill's name and picture, the orb icon and an info tooltip.
// Amount and name show at once, the picture once the skill's images are
// loaded. Locked, orb and picture are grey and the tooltip says so.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class MemoryManager;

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

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct VanityOrbsRewardRefs : ui::kit::Refs<VanityOrbsRewardRefs> {
  engine::Ref<engine::Label> m_Amount;
  engine::Ref<engine::Label> m_SkillName;
  engine::Ref<engine::Image> m_SkillImage;
  engine::Ref<engine::Image> m_Orb;
  engine::Ref<ui::InfoTooltipProvider> m_Tooltip;
};

// What the reward uses of the rest of the game, handed in by its template's
// registration.
struct VanityOrbsRewardServices : ui::kit::Services<VanityOrbsRewardServices> {
  // The persistent root's memory manager, which loads the skill's picture.
  ui::kit::Source<MemoryManager> m_Memory;
};

class VanityOrbsRewardHandler : public engine::Component, public VanityOrbsRewardRefs, public VanityOrbsRewardServices {
 public:
  static constexpr const char* kTooltipTextId = "INFO/TID_VANITY_ORBS_REWARD";
  static constexpr const char* kLockedTooltipTextId = "INFO/TID_VANITY_ORBS_REWARD_LOCKED";

  explicit VanityOrbsRewardHandler(const VanityOrbsRewardServices& services = {})
      : VanityOrbsRewardServices(services) {}
  VanityOrbsRewardHandler(const VanityOrbsRewardHandler&) = default;

  std::shared_ptr<engine::Material> m_GrayMaterial;

  void Setup(const std::string& skillId, int amount);
  void SetLocked(bool locked);

 private:
  void ShowPicture(const SkillDef& skill);
};

}  // namespace fight
