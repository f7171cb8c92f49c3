/*
 * Takes the menus to a shop item's purchase section by hiding the home bar, switching the section
 * and then showing the popup, and finds that popup's handler again while it is active.
 */
#include "menus/shop/purchase_section.h"

#include "engine/core/object.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/shop_shell_links.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void SetPurchaseShopItemSection(MenusShellLinks* shell, ShopShellLinks* shopShell, ui::PopupsManager* popups,
                                const ShopItemPurchase& purchase) {
  // Checked before anything changes. A missing header or null `popups` skips only its own step.
  if (shell == nullptr || shopShell == nullptr) return;
  if (MainMenuHeaderManager* header = shell->HeaderBar()) ui::kit::SetShown(header->m_HomeBar, false);
  shopShell->SetCurrentSection(SECTIONS::SHOP_ITEM);
  if (popups != nullptr) popups->Show<PopupPurchaseShopItemHandler>(ui::PopupKind::PURCHASE_SHOP_ITEM, purchase);
}

PopupPurchaseShopItemHandler* ShownPurchaseSection(const ui::PopupsManager* popups) {
  engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::PURCHASE_SHOP_ITEM) : nullptr;
  // A popup object can exist while inactive, which counts as not shown.
  if (popup == nullptr || !popup->ActiveSelf()) return nullptr;
  return popup->Get<PopupPurchaseShopItemHandler>();
}

}  // namespace menus
