// `PopupPurchaseShopItemHandler`: the purchase section of one shop item
// (PURCHASE_SHOP_ITEM), opened from its slot. It buys the item from the
// backend for the game's currencies (after the balance test), sends token
// purchases to the publisher's web shop, and hands the player back to the
// shop screen refreshed.
#pragma once

#include <optional>
#include <string>

#include "core/errors/backend_response_code.h"
#include "engine/core/tracked.h"
#include "menus/shop/popup_purchase_handler.h"

namespace menus {

class PopupPurchaseShopItemHandler : public PopupPurchaseHandler {
 public:
  Model::ShopItemInstanceData m_ShopItem;
  Raid::CurrencyType m_PurchaseCurrency = Raid::CurrencyType::UNDEFINED;
  // The balance popup a short balance opened; null while none.
  engine::Ref<engine::Object> m_ConfirmationPopup;

  PopupPurchaseShopItemHandler();
  PopupPurchaseShopItemHandler(const PopupPurchaseShopItemHandler&) = default;

  void Setup(const engine::SpritePtr& sprite, const Model::ShopItemInstanceData& item, const std::string& itemName,
             const SkillDef* skill);
  // 1: the token button; anything else: the primary button.
  void OnBuyButtonClicked(int buttonIndex);
  void OnBuyPrimary() { OnBuyButtonClicked(0); }
  void OnBuySecondary() { OnBuyButtonClicked(1); }
  void OnBuyFailed(BackendResponseCode code);
  void OnBuySuccessful();
  // True when the section closed; false while a purchase runs or when only
  // the balance popup closed.
  bool CloseShopItem();
  void ClosePurchase() override;
  bool ClosePopup(bool byManager, bool runDefault) override;
  void CloseConfirmationPopup();
  void UpdateCurrencies();
  // The back button: the menus' back action.
  void OnBack();
  static std::string GetItemTag(const Model::ShopItemInstanceData::ShopItem& line);

 private:
  void OnBuy(int buttonIndex);
  void OpenTolkShopProduct(const Model::ShopItemInstanceData& item);
};

}  // namespace menus
