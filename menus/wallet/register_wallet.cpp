/*
 * Gives the popup registry a builder for the wallet and one for the marketplace banner, each
 * laying out its popup on the object it is handed. What the builders need is read from the root
 * once, at registration, and captured by value, so neither closure refers to a local of this
 * function.
 */
#include "menus/wallet/register_wallet.h"

#include "content/memory/memory_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/wallet/marketplace_banner_layout.h"
#include "menus/wallet/marketplace_queue.h"
#include "menus/wallet/popup_marketplace_notifications.h"
#include "menus/wallet/slot_wallet_asset_handler.h"
#include "menus/wallet/wallet_layout.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterWalletPopups(shell::PersistentManagers& root) {
  SlotWalletAssetServices lines;
  lines.m_Memory = root.m_MemoryManager.Get();
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::WALLET,
                    [lines](engine::Object& popup) { BuildWalletPopupLayout(popup, lines); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 290});
  PopupMarketplaceNotificationsServices banner;
  // The facility's address is kept, not a copy, so the banner works on the engine's own queue.
  banner.m_Queue = &root.GetEngine().Facility<MarketplaceQueue>();
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::MARKET_NOTIFICATION,
                    [banner](engine::Object& popup) { BuildMarketplaceBannerLayout(popup, banner); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 300});
}

}  // namespace menus
