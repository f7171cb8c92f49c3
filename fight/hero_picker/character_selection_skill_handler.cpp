/*
 * Both setups share one path that records the address before looking for the image, so the shown
 * picture can be read back even with no image bound.
 */
#include "fight/hero_picker/character_selection_skill_handler.h"

#include "content/defs/skill_def.h"
#include "fight/cards/card_sprites.h"
#include "ui/kit/controls.h"

namespace fight {

void CharacterSelectionSkillHandler::Setup(const SkillDef* skill, bool runed) {
  // A null skill gives an empty address, not the blank icon; that one needs SetupBlank.
  Show(skill != nullptr ? skill->m_SquaredImage : std::string(), runed);
}

void CharacterSelectionSkillHandler::SetupBlank() { Show(m_Sprite, false); }

void CharacterSelectionSkillHandler::Show(const std::string& address, bool runed) {
  shown_ = address;
  if (engine::Image* image = m_Image.Get()) fight::SetCardSprite(*image, address);
  ui::kit::SetShown(m_Runed, runed);
}

}  // namespace fight
