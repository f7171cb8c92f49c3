#include "menus/wallet/register_wallet.h"

#include "menus/wallet/marketplace_banner_layout.h"
#include "menus/wallet/wallet_layout.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterWalletPopups(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::WALLET, BuildWalletPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 290});
  ui::RegisterPopup(root, ui::PopupKind::MARKET_NOTIFICATION, BuildMarketplaceBannerLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 300});
}

}  // namespace menus
