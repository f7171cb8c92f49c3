// `SkinSelectorSlot`: one tile of the hero details' skins: a skin (hero
// variant) the player owns (one tile per copy, with its level, copies and
// collectible badge) or one to get on the progression road, in the shop,
// on the marketplace or on the battle pass (desaturated, with its cost).
// A press shows the skin on the details screen and offers its where-to-get
// button.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "menus/hero_details/hero_details_tile_services.h"
#include "model/player/hero_id.h"
#include "ui/kit/refs.h"

class HeroVariantDef;

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace Model {
class ShopItemInstanceData;
}

namespace menus {

// The handles of `SkinSelectorSlot` its layout binds, in one value the
// compiler copies.
struct SkinSelectorSlotRefs : ui::kit::Refs<SkinSelectorSlotRefs> {
  engine::Ref<engine::Label> m_SkinName;
  engine::Ref<engine::Image> m_SkinImage;
  engine::Ref<engine::Label> m_CopiesOwnedAmount;
  engine::Ref<engine::Image> m_Frame;
  engine::Ref<engine::Object> m_SelectedFrame;
  engine::Ref<engine::Object> m_ContainerChosen;
  engine::Ref<engine::Object> m_NFTIcon;
  engine::Ref<engine::Object> m_Notification;
  engine::Ref<engine::Label> m_TextCost;
  engine::Ref<engine::Label> m_TextLevel;
};

class SkinSelectorSlot : public engine::Component,
                         public engine::PointerClickHandler,
                         public SkinSelectorSlotRefs,
                         public HeroDetailsTileServices {
 public:
  enum class SlotKind : int { PROGRESSION = 0, SHOP = 1, MARKET = 2, BATTLEPASS = 3 };

  // Frame colours for one copy and for several (the frame sprites' stand-in).
  bool m_MultipleCopiesFrame = false;

  int m_CopiesOwned = 0;
  const HeroVariantDef* m_SkinDef = nullptr;
  std::optional<Model::HeroId> m_HeroId;
  bool m_Selected = false;
  SlotKind m_SlotKind = SlotKind::PROGRESSION;

  explicit SkinSelectorSlot(const HeroDetailsTileServices& services = {}) : HeroDetailsTileServices(services) {}

  void Setup(const std::optional<Model::HeroId>& heroId, const HeroVariantDef* variant, bool selected, bool chosen,
             bool notification);
  void SetupEloSlot(const HeroVariantDef* variant, int elo);
  // The price in the item's currency; `tolkToUsd` converts a price in the
  // token.
  void SetupShopSlot(const HeroVariantDef* variant, const Model::ShopItemInstanceData& item, double tolkToUsd);
  void SetupBattlePass(const HeroVariantDef* variant);
  void SetupMarketplaceSlot(const HeroVariantDef* variant);
  void SetSelected(bool selected);
  void SetChosen(bool /*chosen*/) {}
  void SetCopiesAmount(int count);
  void Activate();
  void OnPointerClick(engine::PointerEvent& event) override;
  void OnSelected() override { Activate(); }

 private:
  void FillSkin(const std::optional<Model::HeroId>& heroId, const HeroVariantDef* variant);
  void LockedSetup(const HeroVariantDef* variant, SlotKind kind);
};

}  // namespace menus
