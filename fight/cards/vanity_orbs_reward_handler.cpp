/*
 * Shows a reward of orbs for one skill and switches its locked look. Setup writes the texts first,
 * then gets the picture by one of three ways that all end in ShowPicture.
 */
#include "fight/cards/vanity_orbs_reward_handler.h"

#include "content/defs/skill_def.h"
#include "content/memory/memory_manager.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_data.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

void VanityOrbsRewardHandler::Setup(const std::string& skillId, int amount) {
  fight::GuardCardSetUp("VanityOrbsRewardHandler", skillId, [&] {
    const SkillDef& skill = fight::RequireSkillDef(skillId);
    if (engine::Label* label = m_Amount.Get()) label->SetText(std::to_string(amount));
    if (engine::Label* name = m_SkillName.Get()) name->SetText(GameUtils::GetTranslation(skill.m_NameTID));
    // The callback may run after Setup has returned, so it carries a pointer to the definition,
    // which must outlive the load.
    const SkillDef* shown = &skill;
    auto show = engine::WhileAlive(*this, [shown](VanityOrbsRewardHandler& self) { self.ShowPicture(*shown); });
    if (MemoryManager* memory = ui::kit::Seated(m_Memory)) {
      engine::StartTask(*this, memory->LoadSkillImages(skill, show));
    } else if (skill.m_Image != nullptr) {
      // Without a memory manager, an image that is already there is shown at once; otherwise the
      // definition loads its own assets and then calls back.
      show();
    } else {
      skill.LoadAssets(show);
    }
  });
}

void VanityOrbsRewardHandler::ShowPicture(const SkillDef& skill) {
  if (engine::Image* picture = m_SkillImage.Get()) picture->SetSprite(skill.m_Image);
}

void VanityOrbsRewardHandler::SetLocked(bool locked) {
  // Null when unlocked, so the same calls that set the grey also take it back.
  const std::shared_ptr<engine::Material> material = locked ? m_GrayMaterial : nullptr;
  if (engine::Image* orb = m_Orb.Get()) orb->SetMaterial(material);
  if (engine::Image* picture = m_SkillImage.Get()) picture->SetMaterial(material);
  if (ui::InfoTooltipProvider* tooltip = m_Tooltip.Get())
    tooltip->m_TidTag = locked ? kLockedTooltipTextId : kTooltipTextId;
}

}  // namespace fight
