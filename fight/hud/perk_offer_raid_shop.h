// `PerkOfferRaidShop`: one offer of the raid's perk shop: the perk's card,
// its price in raid gold on a background of the rarity's colour, the
// rarity's name and the buy button, and the sold look (overlay, particle,
// greyed texts) once bought. Buyable only while unsold and the shop's gold
// covers the price.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

class PerkDef;

namespace fight {

class RaidShopHandler;

class PerkOfferRaidShop : public engine::Component {
 public:
  static constexpr const char* kBuyCall = "OnBuyClicked";

  PerkOfferRaidShop();
  PerkOfferRaidShop(const PerkOfferRaidShop&) = default;

  // Holds the perk's card, made from the perk entry template on first use.
  engine::Ref<engine::Object> m_PerkEntry;
  engine::Ref<engine::Image> m_ImageCost;
  engine::Ref<engine::Label> m_TextCost;
  engine::Ref<engine::Label> m_TextBuy;
  engine::Ref<engine::Label> m_Rarity;
  engine::Color m_TitleDefaultColor = engine::Color::White();
  engine::Color m_DefaultColor{0.85f, 0.85f, 0.85f, 1.0f};
  engine::Color m_TitleSoldColor{0.55f, 0.55f, 0.55f, 1.0f};
  engine::Color m_SoldColor{0.45f, 0.45f, 0.45f, 1.0f};
  engine::Ref<engine::Button> m_ButtonBuy;
  engine::Ref<engine::Object> m_ContainerSold;
  engine::Ref<engine::Object> m_ClaimVFX;
  engine::Ref<ui::UIAnimationHandler> m_SoldAnimationHandler;
  const PerkDef* m_PerkDef = nullptr;
  engine::Ref<RaidShopHandler> m_ShopHandler;
  bool m_Sold = false;

  // Also starts the offer buyable: a widget bought at an earlier visit
  // offers its new perk afresh.
  void Setup(RaidShopHandler& shop, const PerkDef& perk);
  void SetupBuyButton();
  void MakeBuyable();
  void OnBuyClicked();

 private:
  void ColourCard(engine::Color name, engine::Color description);
};

}  // namespace fight
