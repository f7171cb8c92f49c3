// The way back to the shop after a skin's cutscene or preview that the
// shop started: its current tab opens again and the purchase popup the
// preview hid shows again.
#pragma once

namespace engine {
class Engine;
}

namespace menus {

// The shop screen's current tab, selected and scrolled to; nothing while
// the store is not loaded.
void ReopenShopTab();

// The purchase popup a preview hid, with its background; nothing while no
// purchase popup is open.
void ShowHiddenPurchase(engine::Engine& engine);

}  // namespace menus
