#include "menus/wallet/register_wallet.h"

#include "core/slots/manager_slots.h"
#include "engine/core/object.h"
#include "menus/wallet/marketplace_banner_layout.h"
#include "menus/wallet/popup_wallet_handler.h"
#include "menus/wallet/wallet_layout.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterWalletPopups(engine::Object& root) {
  PopupWalletServices wallet;
  wallet.m_Links = ui::LinkSeats(SlotsOf(root.GetEngine()));
  ui::RegisterPopup(root, ui::PopupKind::WALLET,
                    [wallet](engine::Object& popup) { BuildWalletPopupLayout(popup, wallet); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 290});
  ui::RegisterPopup(root, ui::PopupKind::MARKET_NOTIFICATION, BuildMarketplaceBannerLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 300});
}

}  // namespace menus
