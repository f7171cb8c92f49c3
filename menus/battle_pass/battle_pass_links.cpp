/*
 * Carries purchase results to the battle pass screen and its upgrade popup. Each call looks its
 * targets up afresh through the reach it is given, and does nothing, or answers false, when one is
 * absent.
 */
#include "menus/battle_pass/battle_pass_links.h"

#include "engine/core/object.h"
#include "menus/battle_pass/battle_pass_upgrade_handler.h"
#include "menus/links/battle_pass_screen_links.h"
#include "menus/links/battle_pass_shell_links.h"
#include "ui/kit/services.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

BattlePassShellLinks* LoadedShell(const BattlePassReach& reach) {
  BattlePassShellLinks* shell = ui::kit::Seated(reach.shell);
  return shell != nullptr && shell->IsLoaded() ? shell : nullptr;
}

BattlePassScreenLinks* ShownScreen(const BattlePassReach& reach) {
  BattlePassShellLinks* shell = LoadedShell(reach);
  return shell != nullptr ? shell->BattlePassScreenSeat().Get() : nullptr;
}

}  // namespace

void OnBattlePassTierBought(const BattlePassReach& reach) {
  // Comes before the popup is closed, so while the menus are not loaded the popup is left alone as
  // well.
  if (LoadedShell(reach) == nullptr) return;
  if (reach.popups != nullptr) reach.popups->ClosePopup(ui::PopupKind::PURCHASE_BATTLEPASS);
  if (BattlePassScreenLinks* screen = ShownScreen(reach)) screen->UpdateSlotsStatus();
}

bool IsBattlepassPurchaseScreenOpen(const BattlePassReach& reach) {
  const BattlePassScreenLinks* screen = ShownScreen(reach);
  // The popup must be shown and the screen must itself report its purchase view; either alone is
  // not enough.
  return screen != nullptr && reach.popups != nullptr && reach.popups->IsPopupShown(ui::PopupKind::BATTLEPASS) &&
         screen->IsInBattlepassPurchaseScreen();
}

void OnServerBattlepassPurchaseSuccessful(const BattlePassReach& reach) {
  engine::Object* popup =
      reach.popups != nullptr ? reach.popups->GetPopupByType(ui::PopupKind::PURCHASE_BATTLEPASS) : nullptr;
  // A popup without this handler is passed over like a missing one.
  if (auto* upgrade = popup != nullptr ? popup->Get<BattlePassUpgradeHandler>() : nullptr) {
    upgrade->OnServerPurchaseSuccessful();
  }
}

}  // namespace menus
