// `PerkEntryRaidShop`: one perk the player owns in the raid's perk shop:
// its icon, rarity, the hero that will carry it (or the unequipped
// portrait), and the sell button with what selling yields now: the full
// price for a perk bought during this visit, half of it for an older one,
// which asks first.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;
class PerkDef;

namespace shell {
class UiNotifications;
}

namespace ui {
class PopupsManager;
}

namespace fight {

class RaidShopHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PerkEntryRaidShopRefs : ui::kit::Refs<PerkEntryRaidShopRefs> {
  // Holds the perk's icon slot, made from the perk slot template.
  engine::Ref<engine::Object> m_PerkSlot;
  engine::Ref<engine::Image> m_ImageRarity;
  engine::Ref<engine::Label> m_TextRarity;
  engine::Ref<engine::Image> m_ImageEquippedHero;
  engine::Ref<engine::Button> m_HeroButton;
  engine::Ref<engine::Label> m_TextEquipped;
  engine::Ref<engine::Label> m_TextSell;
  engine::Ref<engine::Label> m_TextCost;
  engine::Ref<RaidShopHandler> m_ShopHandler;

  // Given by the shop when it fills the entry.
  static constexpr std::array kOptional{std::string_view("m_ShopHandler")};
};

// What the entry uses of the rest of the game, handed in by the shop's
// registration.
struct PerkEntryRaidShopServices : ui::kit::Services<PerkEntryRaidShopServices> {
  // The popups manager: the sale's confirmation.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The notification banner: a rune perk's target cannot change.
  ui::kit::Source<shell::UiNotifications> m_Notifications;
};

class PerkEntryRaidShop : public engine::Component, public PerkEntryRaidShopRefs, public PerkEntryRaidShopServices {
 public:
  static constexpr const char* kSellCall = "OnSellClicked";
  static constexpr const char* kHeroCall = "OnHeroClicked";

  explicit PerkEntryRaidShop(const PerkEntryRaidShopServices& services = {});
  PerkEntryRaidShop(const PerkEntryRaidShop&) = default;

  engine::SpritePtr m_SpriteUnequipped;
  // The target hero's id; none while the perk has no target.
  std::optional<std::string> m_EquippedHeroVariantId;
  const PerkDef* m_PerkDef = nullptr;
  bool m_RecentlyBought = false;

  void Setup(RaidShopHandler& shop, const PerkDef& perk, const std::vector<const HeroDef*>& heroes,
             bool recentlyBought);
  // Null: no target. A hero outside the line-up shows greyed and cannot be
  // changed from here.
  void SetupHero(const HeroDef* hero, const std::vector<const HeroDef*>& heroes);
  void OnSellClicked();
  void OnHeroClicked();

 private:
  void SellPerk();
};

}  // namespace fight
