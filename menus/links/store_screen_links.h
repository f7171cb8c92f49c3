// `StoreScreenLinks`: what the menus frame asks of the store section's
// screen: the tab it shows once it loads, the tab it shows now, and its
// return from a purchase. The frame reaches it through the STORE section's
// screen, without naming the shop's class.
// Answered by `ShopManager` (`menus/shop/`).
#pragma once

#include "menus/links/sections.h"

namespace menus {

class StoreScreenLinks {
 public:
  virtual ~StoreScreenLinks() = default;

  // The tab the store shows once it loads.
  virtual void ShowOnLoading(ShopTab tab) = 0;
  // The tab shown now.
  virtual void ShowStoreTab(ShopTab tab) = 0;
  // Back from a purchase: the shop shows again as it was.
  virtual void OnPurchaseSectionClosed() = 0;

 protected:
  StoreScreenLinks() = default;
  StoreScreenLinks(const StoreScreenLinks&) = default;
  StoreScreenLinks& operator=(const StoreScreenLinks&) = default;
};

}  // namespace menus
