#include "menus/battle_pass/register_battle_pass.h"

#include "menus/battle_pass/battle_pass_upgrade_layout.h"
#include "menus/battle_pass/battlepass_layout.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterBattlePass(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::BATTLEPASS, BuildBattlepassPopupLayout);
  ui::RegisterPopup(root, ui::PopupKind::PURCHASE_BATTLEPASS, BuildBattlePassUpgradeLayout);
}

}  // namespace menus
