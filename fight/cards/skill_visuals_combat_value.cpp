/*
 * Fills a card's combat value badge with a background icon and a text that ends in a symbol for
 * who is targeted. Setup is the way in: it picks one of the badge's own sprites through IconOf,
 * which turns to the combat value only when no icon is forced, and appends the tag from
 * TargetSymbol.
 */
#include "fight/cards/skill_visuals_combat_value.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fight {

namespace {

using COMBAT_VALUE = Raid::COMBAT_VALUE;
using ICON = SkillVisualsCombatValue::ICON;

// The icon the combat value itself asks for; null keeps the icon there is.
const engine::SpritePtr* DefaultIcon(const SkillVisualsCombatValue& badge, COMBAT_VALUE value) {
  switch (value) {
    case COMBAT_VALUE::DAMAGE:
      return &badge.m_SpriteDamage;
    case COMBAT_VALUE::HEAL:
      return &badge.m_SpriteHeal;
    case COMBAT_VALUE::SHIELD:
      return &badge.m_SpriteShield;
    case COMBAT_VALUE::MAX_HEALTH:
      return &badge.m_SpriteMaxHealth;
    case COMBAT_VALUE::OTHER:
    case COMBAT_VALUE::SPECIAL:
    case COMBAT_VALUE::CONDITION:
      return &badge.m_SpriteOther;
    default:
      return nullptr;
  }
}

// The result points into the badge, so it is valid as long as the badge is. Only a DEFAULT icon
// can give null; a forced one overrides the combat value.
const engine::SpritePtr* IconOf(const SkillVisualsCombatValue& badge, COMBAT_VALUE value, ICON icon) {
  switch (icon) {
    case ICON::DEFAULT:
      return DefaultIcon(badge, value);
    case ICON::DAMAGE:
      return &badge.m_SpriteDamage;
    case ICON::SHIELD:
      return &badge.m_SpriteShield;
    case ICON::HEAL:
    case ICON::MAX_HEALTH:  // a forced health icon is the heal one
      return &badge.m_SpriteHeal;
    case ICON::BUFF:
      return &badge.m_SpriteBuff;
    case ICON::DEBUFF:
      return &badge.m_SpriteDebuff;
  }
  return &badge.m_SpriteOther;
}

}  // namespace

const char* SkillVisualsCombatValue::TargetSymbol(Raid::TargetType target) {
  using T = Raid::TargetType;
  switch (target) {
    case T::SELF:
      return "<sprite tint=1 name=symbol_self>";
    case T::ALL_ALLIES:
    case T::ALL_ENEMIES:
      return "<sprite tint=1 name=frame_aoe_symbol>";
    case T::RANDOM_ALLY:
    case T::RANDOM_ENEMY:
      return "<sprite tint=1 name=symbol_random_02>";
    case T::ADJACENT_ALLIES:
    case T::ADJACENT_ENEMIES:
      return "<sprite tint=1 name=symbol_adjacents>";
    // Single chosen targets and the like get no symbol, so the text stands alone.
    default:
      return "";
  }
}

void SkillVisualsCombatValue::Setup(COMBAT_VALUE value, const std::string& text, Raid::TargetType target, ICON icon) {
  // Hides the badge and leaves its old icon and text; Setup does not show it again by itself.
  if (m_Disable) {
    GetObject().SetActive(false);
    return;
  }
  if (engine::Image* background = m_BackgroundImage.Get()) {
    // Null keeps the sprite from an earlier Setup.
    if (const engine::SpritePtr* sprite = IconOf(*this, value, icon)) background->SetSprite(*sprite);
  }
  if (engine::Label* label = m_Text.Get()) label->SetText(text + TargetSymbol(target));
}

}  // namespace fight
