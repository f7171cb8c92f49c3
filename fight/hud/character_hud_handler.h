// `CharacterHUDHandler`: the bar over one character of the fight. What
// stands here is the least the raid HUD drives: set up from the hero variant
// or enemy definition (its name shown), shown or hidden, its definition id,
// the power icons given to its hero, and its death skull. The fight HUD's
// work completes this class with health, shield, charges and effects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

class EnemyDef;
class HeroVariantDef;

namespace Raid {
class Character;
}

class CharacterHUDHandler : public engine::Component {
 public:
  CharacterHUDHandler() = default;
  CharacterHUDHandler(const CharacterHUDHandler&) = default;

  engine::Ref<engine::Label> m_Name;
  // The row the power icons go in.
  engine::Ref<engine::Label> m_Items;
  engine::Ref<ui::UIAnimationHandler> m_DeathSkull;
  std::shared_ptr<Raid::Character> m_Character;
  engine::Ref<engine::Object> m_FloatingTextAnchor;
  bool m_IsEnemy = false;
  // The powers whose icon the bar shows.
  std::vector<std::string> m_ShownItems;

  void Setup(const HeroVariantDef& def, engine::Object* anchor, std::shared_ptr<Raid::Character> character,
             bool isEnemy);
  void Setup(const EnemyDef& def, engine::Object* anchor, std::shared_ptr<Raid::Character> character);
  void ShowHUD(bool show);
  // Puts the bar over its character: the anchor's point seen through the
  // main camera, on the interface. Nothing without an anchor.
  void RecalculatePosition();
  const std::string& GetDefId() const { return m_DefId; }
  // Shows the power's icon only when `show`.
  void AddItem(const std::string& powerId, bool show);

 private:
  void Bind(const std::string& defId, const std::string& nameTextId, engine::Object* anchor,
            std::shared_ptr<Raid::Character> character, bool isEnemy);

  std::string m_DefId;
};
