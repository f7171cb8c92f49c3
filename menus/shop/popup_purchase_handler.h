// `PopupPurchaseHandler`: the base of the purchase popups: what is bought
// (name, picture, contents text), the prices on up to two pay buttons with
// each button's state against the player's balance, the flag of a running
// purchase (which keeps the popup open), and the end of a purchase with a
// success or an error popup before the player goes back to the shop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/shop/shop_item_instance_data.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

class ChestDef;
class CustomImageDef;
class SkillDef;
namespace fight {
class SkillVisualsHandler;
}  // namespace fight
class SpriteAssetHandler;

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace shell {
class Web3Manager;
}

namespace ui {
class PopupsManager;
}

namespace menus {

class MenusShellLinks;
class ShopShellLinks;

// What the purchase popups use of the rest of the game, handed in by their
// registration.
struct PopupPurchaseServices : ui::kit::Services<PopupPurchaseServices> {
  // A failed purchase's error popup.
  ui::PopupsManager* m_Popups = nullptr;
  // The store section the popup closes back to, while the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The cameras that frame the item while the popup shows.
  Slot<ShopShellLinks>* m_ShopShell = nullptr;
  // The token's dollar rate a token price shows at.
  shell::Web3Manager* m_Web3 = nullptr;
};

// The way back from a purchase to what opened it, handed in with the
// popup's set-up.
struct PurchaseReturn {
  // The purchase succeeded: the opener shows its item bought.
  std::function<void()> onBought;
  // The popup lets go of the item, bought or not: the opener may be pressed
  // again.
  std::function<void()> onReleased;
};

// The handles of `PopupPurchaseHandler` its layout binds, in one value the
// compiler copies.
struct PopupPurchaseRefs : ui::kit::Refs<PopupPurchaseRefs> {
  engine::Ref<engine::Label> m_ItemNameTxt;
  engine::Ref<engine::Image> m_ProductImage;
  // The skill card preview and its copies bar (container, fill, text, the
  // effect of a full bar).
  engine::Ref<fight::SkillVisualsHandler> m_ContainerSkill;
  engine::Ref<engine::Object> m_ContainerProgressBar;
  engine::Ref<engine::Image> m_ImageProgressBar;
  engine::Ref<engine::Label> m_TextProgressBar;
  engine::Ref<engine::Object> m_FXProgressBar;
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
};

class PopupPurchaseHandler : public ui::PopupHandler, public PopupPurchaseRefs, public PopupPurchaseServices {
 public:
  static constexpr float kBoughtLabelDelaySeconds = 0.5f;
  // The priority of the camera that frames the item while the popup shows.
  static constexpr int kShownCameraPriority = 20;
  // The copies bar of the card preview: short of the next level, reached.
  static constexpr engine::Color kCopiesShortColor{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kCopiesReachedColor{0.0f, 229.0f / 255.0f, 0.0f, 1.0f};

  // The pay buttons' looks: the game currencies', the token's.
  engine::SpritePtr m_DefaultButtonVisual;
  engine::SpritePtr m_TolkButtonVisual;

  std::string m_ItemName;
  bool m_TransactionInProgress = false;
  const SkillDef* m_SkillDef = nullptr;
  // The custom image's loader and the image it was assigned to, taken off
  // its waiting list when the popup closes.
  SpriteAssetHandler* m_CustomImageHandler = nullptr;
  engine::Ref<engine::Image> m_CustomImageTarget;

  explicit PopupPurchaseHandler(const PopupPurchaseServices& services = {}) : PopupPurchaseServices(services) {}
  PopupPurchaseHandler(const PopupPurchaseHandler&) = default;

  // The opener's way back, set with the popup's set-up.
  PurchaseReturn m_Return;

  void SetupPurchase(const engine::SpritePtr& sprite, const CustomImageDef* customImage, const std::string& name,
                     const Model::ShopItemInstanceData& item, float price, Raid::CurrencyType currency,
                     const SkillDef* skill);
  void UpdatePurchaseCurrency(float price, Raid::CurrencyType currency, const engine::Ref<engine::Button>& button,
                              const engine::Ref<engine::Label>& priceText);
  void UpdateSecondaryPurchaseCurrency(float price, Raid::CurrencyType currency);
  void UpdatePayButtonState(float price, Raid::CurrencyType currency, const engine::Ref<engine::Button>& button);
  void SetupContentsText(const std::vector<Model::ShopItemInstanceData::ShopItem>& items);
  // The card as the player would hold it, with the copies bar towards its
  // next level when the player owns it.
  void SetupSkillPreview(const SkillDef& skill);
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
  // The rate a TOLK amount shows at now; 0 while none.
  double TolkRate() const;
  // The opener's item was bought, or is let go of.
  void ReturnBought() const;
  void ReturnReleased() const;
  // Takes the custom image off its loader's waiting list.
  void ReleaseCustomImage();

 private:
  void SetupPicture(const engine::SpritePtr& sprite, const CustomImageDef* customImage,
                    const Model::ShopItemInstanceData& item, const SkillDef* skill);
};

}  // namespace menus
