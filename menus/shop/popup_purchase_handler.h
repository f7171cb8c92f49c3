// `PopupPurchaseHandler`: the base of the purchase popups: what is bought
// (name, picture, contents text), the prices on up to two pay buttons with
// each button's state against the player's balance, the flag of a running
// purchase (which keeps the popup open), and the end of a purchase with a
// success or an error popup before the player goes back to the shop.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/shop/shop_item_instance_data.h"
#include "sim/records/enums.h"
#include "ui/popups/popup_handler.h"

class ChestDef;
class SkillDef;

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace menus {

class PopupPurchaseHandler : public ui::PopupHandler {
 public:
  static constexpr float kBoughtLabelDelaySeconds = 0.5f;

  engine::Ref<engine::Label> m_ItemNameTxt;
  engine::Ref<engine::Image> m_ProductImage;
  engine::Ref<engine::Button> m_PrimaryPayButton;
  engine::Ref<engine::Label> m_PrimaryItemCostTextfield;
  engine::Ref<engine::Button> m_SecondaryPayButton;
  engine::Ref<engine::Label> m_SecondaryItemCostTextfield;
  engine::Ref<engine::Object> m_SecondaryPayContainer;
  engine::Ref<engine::Object> m_USDPriceContianer;
  engine::Ref<engine::Label> m_ItemUSDCostTextfield;
  engine::Ref<engine::Label> m_TextAmountToBuy;
  engine::Ref<engine::Object> m_LabelItemBought;
  engine::Ref<engine::Object> m_Discount;
  engine::Ref<engine::Label> m_Rating;

  std::string m_ItemName;
  bool m_TransactionInProgress = false;
  const SkillDef* m_SkillDef = nullptr;

  PopupPurchaseHandler() = default;
  PopupPurchaseHandler(const PopupPurchaseHandler&) = default;

  void SetupPurchase(const engine::SpritePtr& sprite, const std::string& name, const Model::ShopItemInstanceData& item,
                     float price, Raid::CurrencyType currency, const SkillDef* skill);
  void UpdatePurchaseCurrency(float price, Raid::CurrencyType currency, const engine::Ref<engine::Button>& button,
                              const engine::Ref<engine::Label>& priceText);
  void UpdateSecondaryPurchaseCurrency(float price, Raid::CurrencyType currency);
  void UpdatePayButtonState(float price, Raid::CurrencyType currency, const engine::Ref<engine::Button>& button);
  void SetupContentsText(const std::vector<Model::ShopItemInstanceData::ShopItem>& items);
  // Ends a purchase: success refreshes the shop and closes, failure shows
  // the error popup (its button closes).
  void ShowPurchaseResult(const std::string& text, bool success);
  void OnPurchaseSuccessfulOK();
  void OnPurchaseFailedOK();
  // After a skill card's purchase: the pay button gives way to the bought
  // label once the card has shown its new copies.
  engine::Task DisableButton();
  virtual void ClosePurchase();
  bool ClosePopup(bool byManager, bool runDefault) override;
  bool IsTransactionInProgress() const { return m_TransactionInProgress; }

  // The pay button's look: its price in red and the disabled look over a
  // button that stays clickable.
  static std::string Red(const std::string& text);

 protected:
  // The price a TOLK amount shows at the current rate, or none.
  static double TolkRate();
};

}  // namespace menus
