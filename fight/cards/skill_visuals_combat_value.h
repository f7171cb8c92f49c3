// `SkillVisualsCombatValue`: one combat value badge of a card face: the
// value text followed by the symbol of its target kind, on a background
// whose icon says what the value does. A face has two, its first and its
// second value; the hand card's colour filter tints `m_BackgroundImage` and
// `m_Text` directly. Its caller shows it before `Setup` and hides it
// instead when it has no text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "sim/records/enums.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace fight {

class SkillVisualsCombatValue : public engine::Component {
 public:
  // DEFAULT picks the icon from the combat value; the others force one.
  enum class ICON : int32_t { DEFAULT = 0, DAMAGE = 1, SHIELD = 2, HEAL = 3, BUFF = 4, DEBUFF = 5, MAX_HEALTH = 6 };

  SkillVisualsCombatValue() = default;
  SkillVisualsCombatValue(const SkillVisualsCombatValue&) = default;

  // When set, every set-up only hides the badge.
  bool m_Disable = false;
  engine::Ref<engine::Image> m_BackgroundImage;
  engine::SpritePtr m_SpriteDamage;
  engine::SpritePtr m_SpriteHeal;
  engine::SpritePtr m_SpriteShield;
  engine::SpritePtr m_SpriteMaxHealth;
  engine::SpritePtr m_SpriteDebuff;
  engine::SpritePtr m_SpriteBuff;
  engine::SpritePtr m_SpriteOther;
  engine::Ref<engine::Label> m_Text;

  void Setup(Raid::COMBAT_VALUE value, const std::string& text, Raid::TargetType target, ICON icon);

  // The rich-text symbol of a target kind ("" for the kinds without one).
  static const char* TargetSymbol(Raid::TargetType target);
};

}  // namespace fight
