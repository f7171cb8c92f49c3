// `TabCharacterHUDHandler`: the character block of the fight's summaries:
// portrait, element icon, health bar and text (coloured by how much is
// left), shield bar and text, four status icons and the item slots (one for
// a match between two players, a row for the environment's).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "fight/hud/tab_item_handler.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class EnemyDef;
class HeroVariantDef;

namespace Raid {
class Character;
}

namespace fight {

class CharacterHandler;
class FightControllerLinks;
class StatusEffectHandler;
class TabItemHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct TabCharacterHUDRefs : ui::kit::Refs<TabCharacterHUDRefs> {
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Image> m_ElementIcon;
  engine::Ref<engine::Object> m_ContainerItemPVP;
  engine::Ref<engine::Object> m_ContainerItemsPVE;
  engine::Ref<TabItemHandler> m_ItemPVP;
  std::vector<engine::Ref<TabItemHandler>> m_ItemsPVE;
  std::vector<engine::Ref<StatusEffectHandler>> m_StatusEffects;
  engine::Ref<engine::Label> m_HealthValue;
  engine::Ref<engine::Slider> m_HealthBar;
  engine::Ref<engine::Label> m_ShieldValue;
  engine::Ref<engine::Object> m_ContainerShield;
  engine::Ref<engine::Slider> m_ShieldBar;
  engine::Ref<engine::Image> m_HealthBarImage;
};

// What the block's character part uses of the fight, handed in by the
// summary tab's layout.
struct TabCharacterHUDServices : ui::kit::Services<TabCharacterHUDServices> {
  // The fight controller while a fight runs: the board's modification kind
  // its blank item slots show.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // Handed to each item slot.
  TabItemServices m_Item;
};

class TabCharacterHUDHandler : public engine::Component, public TabCharacterHUDRefs, public TabCharacterHUDServices {
 public:
  static constexpr std::size_t kStatusIcons = 4;

  explicit TabCharacterHUDHandler(const TabCharacterHUDServices& services = {}) : TabCharacterHUDServices(services) {}
  TabCharacterHUDHandler(const TabCharacterHUDHandler&) = default;

  // The character last set up, kept alive while the block shows it.
  std::shared_ptr<const Raid::Character> m_Character;
  engine::SpritePtr m_HealthBarGreenSprite;
  engine::SpritePtr m_HealthBarYellowSprite;
  engine::SpritePtr m_HealthBarRedSprite;

  // A hero's block; `pve` changes nothing shown. `withItems` blanks the
  // item slots and status icons.
  void SetupVariant(const HeroVariantDef& variant, const CharacterHandler& view, bool pve, bool withItems);
  // An enemy's or boss's block, without item slots.
  void SetupEnemy(const EnemyDef& enemy, const CharacterHandler& view);
  void SetupCharacter(Raid::Element element, const std::string& healthText, int shield,
                      const Raid::Character* character, bool withItems);
  void UpdateHUD(const CharacterHandler& view);
  void ShowHUD(const CharacterHandler* view, bool show);
  void UpdateHealth(const CharacterHandler& view);
  void UpdateShield(const CharacterHandler& view);
  void SetupHealthBar(float current, float maximum);
  // The first four icons copy the given ones; the rest go blank.
  void UpdateStatus(const std::vector<StatusEffectHandler*>& icons);
  // The shown character's definition id; empty before any set-up.
  std::string GetDefId() const;
  // With `pvp` the PvP slot, else the first empty PvE slot (none: dropped).
  void AddItem(const std::string& itemId, bool pvp);

 private:
  void SetupPortrait(const std::string& address);
};

}  // namespace fight
