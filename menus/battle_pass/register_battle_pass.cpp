#include "menus/battle_pass/register_battle_pass.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "menus/battle_pass/battle_pass_upgrade_layout.h"
#include "menus/battle_pass/battlepass_layout.h"
#include "menus/links/menus_shell_links.h"
#include "menus/section_registry.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterBattlePass(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::BATTLEPASS, BuildBattlepassPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 310, .onDemand = true});
  ui::RegisterPopup(root, ui::PopupKind::PURCHASE_BATTLEPASS, BuildBattlePassUpgradeLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 340});
  // The frame behind the battle pass screen, which is the BATTLEPASS popup.
  RegisterSection(root.GetEngine(), SECTIONS::BATTLEPASS,
                  [](engine::Object& section) {
                    section.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
                  },
                  {.header = false,
                   .onDemand = true,
                   .headerBar = SectionHeaderBar::Hidden,
                   .back = {.to = SECTIONS::HOME},
                   .open = [](MenusShellLinks& shell) { shell.SetBattlepassSection(); }});
}

}  // namespace menus
