// `ShopItemSection`: the SHOP_ITEM section as the menu shell drives it. Its
// content is the purchase popup, filled when a slot opens it; closing the
// section closes that popup, which refuses while a purchase runs.
#pragma once

#include "menus/links/section_screen.h"
#include "ui/kit/services.h"

namespace ui {
class PopupsManager;
}

namespace menus {

// What the section uses of the rest of the game, handed in by its
// registration (`RegisterShop`).
struct ShopItemSectionServices : ui::kit::Services<ShopItemSectionServices> {
  // The purchase popup the section closes.
  ui::PopupsManager* m_Popups = nullptr;
};

class ShopItemSection : public SectionScreen, public ShopItemSectionServices {
 public:
  explicit ShopItemSection(const ShopItemSectionServices& services = {}) : ShopItemSectionServices(services) {}

  // The slot's opening fills the popup (SetPurchaseShopItemSection); the
  // section has nothing of its own to set up.
  void Setup() override {}
  bool Close() override;
};

}  // namespace menus
