// The store section's layout: the row of tab buttons with the shop's
// badges, the scrolling strip the tabs are built into, the loading state,
// the warning line, the box of a list that could not be loaded, the
// marketplace button and the templates of a tab and of the slots.
#pragma once

#include <string>

#include "model/shop/shop_item_instance_data.h"

namespace engine {
class Object;
}

namespace menus {

struct ShopServices;

struct ShopControls {
  static constexpr const char* kFeaturedTab = "ShopFeaturedTab";
  static constexpr const char* kOffersTab = "ShopOffersTab";
  static constexpr const char* kSkinsTab = "ShopSkinsTab";
  static constexpr const char* kChestsTab = "ShopChestsTab";
  static constexpr const char* kRunesTab = "ShopRunesTab";
  static constexpr const char* kCrystalsTab = "ShopCrystalsTab";
  static constexpr const char* kTabMark = "ShopTabSelected";
  static constexpr const char* kStrip = "ShopStrip";
  static constexpr const char* kContent = "ShopContent";
  static constexpr const char* kLoading = "ShopLoading";
  static constexpr const char* kWarning = "ShopWarning";
  // The box in place of a shop list that could not be loaded, with its
  // retry (`LoadFailureControls`).
  static constexpr const char* kLoadFailed = "ShopLoadFailed";
  static constexpr const char* kMarketplace = "ShopMarketplaceButton";
  static constexpr const char* kShopToDo = "ShopToDo";
  static constexpr const char* kFreeToDo = "ShopFreeToDo";
  static constexpr const char* kMarketplaceToDo = "ShopMarketplaceToDo";
  static constexpr const char* kTemplates = "ShopTemplates";
  // Parts of a tab.
  static constexpr const char* kTitle = "TabTitle";
  static constexpr const char* kMainTab = "TabMain";
  static constexpr const char* kGrid = "TabGrid";
  static constexpr const char* kFeaturedRow = "TabFeaturedRow";
  static constexpr const char* kNoOffers = "TabNoOffers";
  // Parts of a slot.
  static constexpr const char* kSlotButton = "SlotButton";
  static constexpr const char* kFrame = "SlotFrame";
  // The band of colour over the lower part of the tile, by the kind of the
  // item's first line.
  static constexpr const char* kGradient = "SlotGradient";
  static constexpr const char* kTolkFlag = "SlotTolkFlag";
  static constexpr const char* kOfferBanner = "SlotOfferBanner";
  // A tile shows one of its two pictures: the big one (a skin, a skill, an
  // item's own picture) or the small one (currencies, chests).
  static constexpr const char* kPictureBig = "SlotPictureBig";
  static constexpr const char* kPictureSmall = "SlotPictureSmall";
  static constexpr const char* kPreview = "SlotPreview";
  static constexpr const char* kName = "SlotName";
  static constexpr const char* kAmount = "SlotAmount";
  static constexpr const char* kNoDiscount = "SlotNoDiscount";
  static constexpr const char* kRarity = "SlotRarity";
  static constexpr const char* kLock = "SlotLock";
  static constexpr const char* kPrice = "SlotPrice";
  static constexpr const char* kToDo = "SlotToDo";
  static constexpr const char* kSlotFreeToDo = "SlotFreeToDo";
};

// "Tab OFFERS"; a slot is "Slot <shop item id>" ("Slot daily_<slot>" for a
// daily deal, which has no id), the marketplace slot "MarketplaceSlot".
std::string ShopTabName(const char* sectionName);
std::string ShopSlotName(const Model::ShopItemInstanceData& item);
inline constexpr const char* kMarketplaceSlotName = "MarketplaceSlot";

// The section on `root`, its controller, view and tiles handed their
// services.
void BuildShopSection(engine::Object& root, const ShopServices& services);

}  // namespace menus
