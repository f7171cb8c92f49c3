// What the player's account and the purchase notification ask of the battle
// pass screens: a bought tier closes the upgrade popup and refreshes the
// track; the notification completes a purchase made from the upgrade
// popup over the battle pass screen.
// No seat: they find the shown `PopupBattlepassHandler` and `BattlePassUpgradeHandler`.
#pragma once

namespace engine {
class Engine;
}

namespace menus {

void OnBattlePassTierBought(engine::Engine& engine);
// The battle pass screen is shown with its upgrade popup over it.
bool IsBattlepassPurchaseScreenOpen(engine::Engine& engine);
void OnServerBattlepassPurchaseSuccessful(engine::Engine& engine);

}  // namespace menus
