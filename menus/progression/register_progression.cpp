#include "menus/progression/register_progression.h"

#include "menus/links/menus_shell_links.h"
#include "menus/progression/road/progression_layout.h"
#include "menus/progression/season/season_popup_layouts.h"
#include "menus/progression/widgets/end_match_widget_templates.h"
#include "menus/section_registry.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterProgression(shell::PersistentManagers& root) {
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::END_SEASON, BuildEndOfSeasonPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 260});
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::QUILLMAR_ROAD, BuildQuillmarRoadPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 330, .onDemand = true});
  RegisterEndMatchWidgetTemplates(root.GetEngine());
  RegisterSection(root.GetEngine(), SECTIONS::PROGRESSION, BuildProgressionSection,
                  {.header = false,
                   .onDemand = true,
                   .headerBar = SectionHeaderBar::Hidden,
                   .back = {.to = SECTIONS::HOME},
                   .open = [](MenusShellLinks& shell) { shell.SetProgressionSection(); }});
}

}  // namespace menus
