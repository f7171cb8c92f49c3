// What the player's account and the purchase notification ask of the battle
// pass screens: a bought tier closes the upgrade popup and refreshes the
// track; the notification completes a purchase made from the upgrade
// popup over the battle pass screen.
// No seat: they find the shown `PopupBattlepassHandler` and `BattlePassUpgradeHandler`.
#pragma once

#include "core/slots/slot.h"

namespace ui {
class PopupsManager;
}

namespace menus {

class BattlePassShellLinks;

// What the receivers hand in: the popups and the shell's battle pass face
// (empty while the menus are not loaded).
struct BattlePassReach {
  ui::PopupsManager* popups = nullptr;
  const Slot<BattlePassShellLinks>* shell = nullptr;
};

void OnBattlePassTierBought(const BattlePassReach& reach);
// The battle pass screen is shown with its upgrade popup over it.
bool IsBattlepassPurchaseScreenOpen(const BattlePassReach& reach);
void OnServerBattlepassPurchaseSuccessful(const BattlePassReach& reach);

}  // namespace menus
