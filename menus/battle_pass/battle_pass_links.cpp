#include "menus/battle_pass/battle_pass_links.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/battle_pass/battle_pass_upgrade_handler.h"
#include "menus/battle_pass/popup_battlepass_handler.h"
#include "menus/frame/menus_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

PopupBattlepassHandler* ShownScreen(engine::Engine& engine) {
  MenusManager* shell = MenusManager::Instance(engine);
  return shell != nullptr && shell->m_IsLoaded ? BattlePassScreenOf(*shell) : nullptr;
}

}  // namespace

void OnBattlePassTierBought(engine::Engine& engine) {
  const MenusManager* shell = MenusManager::Instance(engine);
  if (shell == nullptr || !shell->m_IsLoaded) return;
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(engine)) {
    popups->ClosePopup(ui::PopupKind::PURCHASE_BATTLEPASS);
  }
  if (PopupBattlepassHandler* screen = ShownScreen(engine)) screen->UpdateSlotsStatus();
}

bool IsBattlepassPurchaseScreenOpen(engine::Engine& engine) {
  const PopupBattlepassHandler* screen = ShownScreen(engine);
  const ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  return screen != nullptr && popups != nullptr && popups->IsPopupShown(ui::PopupKind::BATTLEPASS) &&
         screen->IsInBattlepassPurchaseScreen();
}

void OnServerBattlepassPurchaseSuccessful(engine::Engine& engine) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::PURCHASE_BATTLEPASS) : nullptr;
  if (auto* upgrade = popup != nullptr ? popup->Get<BattlePassUpgradeHandler>() : nullptr) {
    upgrade->OnServerPurchaseSuccessful();
  }
}

}  // namespace menus
