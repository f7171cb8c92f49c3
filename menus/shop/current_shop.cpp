// The store screen as the rooms that are not handed it yet find it (the
// hero scene's way back to the shop): the STORE section's screen of the
// loaded menus.
#include "menus/frame/menus_manager.h"
#include "menus/shop/shop_manager.h"

namespace menus {

ShopManager* ShopManager::Current() {
  MenusManager* shell = MenusManager::Current();
  if (shell == nullptr) return nullptr;
  return dynamic_cast<ShopManager*>(shell->m_SectionScreens[static_cast<std::size_t>(SECTIONS::STORE)].Get());
}

}  // namespace menus
