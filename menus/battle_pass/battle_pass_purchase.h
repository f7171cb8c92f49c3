// The purchase of a battle pass offer through the purchase manager handed
// in: `onComplete` runs once the offer is bought and claimed; a failure
// shows its text over `popups`.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace shell {
class PurchaseControl;
}

namespace ui {
class PopupsManager;
}

namespace menus {

// `engine` journals a purchase without a purchase manager.
void BuyBattlePassOffer(engine::Engine& engine, shell::PurchaseControl* purchases, ui::PopupsManager* popups,
                        const std::string& shopItemId, std::function<void()> onComplete);

}  // namespace menus
