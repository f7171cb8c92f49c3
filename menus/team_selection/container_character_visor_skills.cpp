/*
 * Fills the skill pictures by index and shows or hides the edit button.
 */
#include "menus/team_selection/container_character_visor_skills.h"

#include "content/defs/skill_def.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "fight/cards/card_sprites.h"
#include "ui/kit/controls.h"

namespace menus {

void ContainerCharacterVisorSkills::SetSkills(const std::vector<SkillInstance>& skills) {
  // The shorter list sets the bound: with four pictures and three skills, the fourth picture is
  // not touched, and an empty skill list changes nothing.
  for (std::size_t i = 0; i < m_SkillsImages.size() && i < skills.size(); ++i) {
    engine::Image* image = m_SkillsImages[i].Get();
    if (image == nullptr || skills[i].m_SkillDef == nullptr) continue;
    fight::SetCardSprite(*image, skills[i].m_SkillDef->m_SquaredImage);
  }
}

void ContainerCharacterVisorSkills::ToggleEditButton(bool shown) { ui::kit::SetShown(m_EditSkillsButton, shown); }

}  // namespace menus
