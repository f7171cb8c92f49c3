// The PURCHASE_SHOP_ITEM popup's layout: the item's name, tag line,
// picture and contents text, the primary pay button with its price, the
// token pay button with its price and dollar line, the bought label and
// the back button.
#pragma once

namespace engine {
class Object;
}

namespace menus {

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
};

void BuildPurchaseShopItemLayout(engine::Object& root);

}  // namespace menus
