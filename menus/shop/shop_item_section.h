// `ShopItemSection`: the SHOP_ITEM section as the menu shell drives it. Its
// content is the purchase popup, filled when a slot opens it; closing the
// section closes that popup, which refuses while a purchase runs.
#pragma once

#include "menus/links/section_screen.h"

namespace menus {

class ShopItemSection : public SectionScreen {
 public:
  // The slot's opening fills the popup (SetPurchaseShopItemSection); the
  // section has nothing of its own to set up.
  void Setup() override {}
  bool Close() override;
};

}  // namespace menus
