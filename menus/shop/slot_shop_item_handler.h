// `SlotShopItemHandler`: one tile of the shop. It shows one shop item (name,
// amount, rarity, price or its state, lock, badges), opens the purchase
// section when clicked and, after a purchase, shows the item bought and
// hands a bought bundle or chest to the treasure room's chest queue.
#pragma once

#include <map>

#include "core/slots/slot.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "model/shop/shop_item_instance_data.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class SkillDef;
class SpriteAssetHandler;

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace shell {
class TreasureRoomHelperManager;
}

namespace ui {
class PopupsManager;
}

namespace menus {

class MenusShellLinks;
class ShopManager;
class ShopShellLinks;
class ToDoHandler;

// What a shop tile uses of the rest of the game, handed on to the tiles'
// templates by the shop's layout.
struct SlotShopItemServices : ui::kit::Services<SlotShopItemServices> {
  // The refusal banner and the store section a bought skin or currency
  // returns to, while the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The purchase section's switch and a bought skin's cutscene.
  Slot<ShopShellLinks>* m_ShopShell = nullptr;
  // The purchase section, and the battle pass's own purchase popup.
  ui::PopupsManager* m_Popups = nullptr;
  // The chests a bought bundle or chest sends to the treasure room.
  shell::TreasureRoomHelperManager* m_TreasureRoom = nullptr;
};

// The handles of `SlotShopItemHandler` its layout binds, in one value the
// compiler copies.
struct SlotShopItemRefs : ui::kit::Refs<SlotShopItemRefs> {
  engine::Ref<engine::Button> m_Button;
  engine::Ref<engine::Image> m_Frame;
  // One of the two pictures shows (ShowBigImage).
  engine::Ref<engine::Image> m_ProductImageBig;
  engine::Ref<engine::Image> m_ProductImageSmall;
  // Shown on a tile with a skin line.
  engine::Ref<engine::Object> m_PreviewButton;
  engine::Ref<engine::Label> m_GeneralName;
  engine::Ref<engine::Label> m_CurrencyAmountText;
  engine::Ref<engine::Label> m_ItemAmountNoDiscountText;
  engine::Ref<engine::Label> m_RarityTag;
  engine::Ref<engine::Label> m_PriceText;
  engine::Ref<engine::Object> m_LockImage;
  engine::Ref<engine::Object> m_RarityContainer;
  engine::Ref<ToDoHandler> m_ToDo;
  engine::Ref<ToDoHandler> m_FreeToDo;
  engine::Ref<engine::Object> m_TolkFlag;
  engine::Ref<engine::Image> m_OfferBanner;
  engine::Ref<engine::Label> m_OfferValueText;
  // The band over the tile's lower part, and the tile's background: both
  // take the colours of the first line's kind.
  engine::Ref<engine::Image> m_Gradient;
  engine::Ref<engine::Image> m_BackgroundGradient;
  // The store section's controller the tile hands its purchase back to.
  engine::Ref<ShopManager> m_Shop;
};

class SlotShopItemHandler : public engine::Component,
                            public engine::PointerEnterHandler,
                            public engine::PointerExitHandler,
                            public SlotShopItemRefs,
                            public SlotShopItemServices {
 public:
  using ShopItemSize = Model::ShopItemInstanceData::ShopItemSize;
  // The background of a tile by the kind of its first line.
  struct BackgroundColor {
    engine::Color m_BaseColor = engine::Color::White();
    engine::Color m_GradientColor = engine::Color::White();
  };

  Model::ShopItemInstanceData m_ShopItem;
  bool m_IsFeatured = false;
  bool m_IsBundle = false;
  bool m_EnableButton = true;
  bool m_IsLocked = false;
  bool m_IsBought = false;
  const SkillDef* m_SkillDef = nullptr;
  engine::Color m_BaseFrameColor = engine::Color::White();
  // The token's dollar rate the prices are read at, and whether the server
  // sells for the token, set by the tab that makes the slot.
  double m_TolkToUsd = 0.0;
  bool m_Web3Purchases = false;
  // The picture that waits for the item's own sprite, and its loader.
  engine::Ref<engine::Image> m_CustomImageTarget;
  SpriteAssetHandler* m_CustomImageHandler = nullptr;

  // ---- set by the layout ----
  engine::Color m_TolkFrameColor = engine::Color::White();
  engine::Color m_TolkHoverFrameColor = engine::Color::White();
  engine::Color m_OfferFrameColor = engine::Color::White();
  engine::Color m_DiscountColor = engine::Color::White();
  engine::Color m_DiscountTextColor = engine::Color::White();
  std::map<Raid::ItemType, BackgroundColor> m_BackgroundColors;

  explicit SlotShopItemHandler(const SlotShopItemServices& services = {});
  SlotShopItemHandler(const SlotShopItemHandler&) = default;

  void OnStart() override;
  void OnEnabled() override;

  void SetShopItem(const Model::ShopItemInstanceData& item, ShopItemSize size, bool isFeatured);
  void RefreshSlotInformation(ShopItemSize size);
  // The slot's button: refused while input is blocked; a bought item, a
  // locked slot or one whose section is open answers with a message;
  // otherwise the purchase section opens.
  void OpenShopItem();
  // After the purchase of this slot's item.
  void OnBought();
  // The item was bought elsewhere (the shop refreshes every slot of it).
  void Refresh();
  void SetToDoBubble(bool show, bool free);
  // The frame while the pointer is over a tile that is neither locked nor
  // bought: white, or the token's hover colour on a token-only tile.
  void MakeSelected();
  void MakeUnselected();
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  // Takes the picture off its loader's waiting list (before the tile goes).
  void UnsucribeImage();
  // Shows the big picture and hides the small one, or the reverse.
  void ShowBigImage(bool big);
  // The preview button: the shop's preview cutscene of the item's first
  // skin line; without one, an error line and nothing else.
  void OnPreviewButtonPressed();
  // The item's bonus in per cent (CurrencyDiscount).
  int GetCurrencyDiscount() const;

  // The name the purchase section shows for the item.
  std::string SectionName() const;

 private:
  void OpenPurchaseSection();
  Raid::ItemType FirstLineType() const;
  // The item is priced only in the token, and the server sells for it.
  bool IsTolkOnlyOffer() const;
  void SetFrameAndBanner();
  void SetBackground();
  // The picture shown now: the small one when active, else the big one.
  engine::Image* ShownPicture() const;
  void AssignCustomSprite(engine::Image* picture, bool primary);
};

}  // namespace menus
