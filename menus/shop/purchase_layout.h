// The PURCHASE_SHOP_ITEM popup's layout: the item's name, tag line,
// picture or skill card with its copies bar, the drag surface over its 3D
// model, the contents text, the primary pay button with its price, the
// token pay button with its price and dollar line, the bought label, the
// claim effect, the back and home buttons and the balance buttons.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupPurchaseShopItemServices;

struct PurchaseControls {
  static constexpr const char* kName = "PurchaseItemName";
  static constexpr const char* kRating = "PurchaseRating";
  static constexpr const char* kPicture = "PurchaseProductImage";
  static constexpr const char* kContents = "PurchaseContents";
  static constexpr const char* kPrimaryPay = "PurchasePrimaryPay";
  static constexpr const char* kSecondaryContainer = "PurchaseSecondaryPay";
  static constexpr const char* kSecondaryPay = "PurchaseSecondaryPayButton";
  static constexpr const char* kCost = "PurchaseCost";
  static constexpr const char* kUsdContainer = "PurchaseUsdPrice";
  static constexpr const char* kUsdCost = "PurchaseUsdCost";
  static constexpr const char* kBought = "PurchaseBought";
  static constexpr const char* kDiscount = "PurchaseDiscount";
  static constexpr const char* kBack = "PurchaseBackButton";
  static constexpr const char* kHome = "PurchaseHomeButton";
  static constexpr const char* kPreview = "PurchasePreviewButton";
  static constexpr const char* kCard = "PurchaseSkillCard";
  static constexpr const char* kProgress = "PurchaseCopiesBar";
  static constexpr const char* kProgressFill = "PurchaseCopiesFill";
  static constexpr const char* kProgressText = "PurchaseCopiesText";
  static constexpr const char* kProgressFx = "PurchaseCopiesFx";
  static constexpr const char* kClaimVfx = "PurchaseClaimVFX";
  static constexpr const char* kRotator = "PurchaseModelRotator";
  static constexpr const char* kCrystals = "PurchaseCrystalsButton";
  static constexpr const char* kRunes = "PurchaseRunesButton";
  static constexpr const char* kTolk = "PurchaseTolkButton";
};

// The popup on `root`, its handler handed its services.
void BuildPurchaseShopItemLayout(engine::Object& root, const PopupPurchaseShopItemServices& services);

}  // namespace menus
