#include "menus/battle_pass/register_battle_pass.h"

#include "menus/battle_pass/battlepass_layout.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterBattlePass(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::BATTLEPASS, BuildBattlepassPopupLayout);
}

}  // namespace menus
