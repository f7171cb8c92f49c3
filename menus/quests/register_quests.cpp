#include "menus/quests/register_quests.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/modes/end_match_widgets.h"
#include "menus/quests/quests_layout.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterQuests(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::QUESTS, BuildQuestsPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 280});
  engine::Assets& assets = root.GetEngine().Facility<engine::Assets>();
  if (assets.GetCatalogue().Find(fight::EndMatchTemplates::kQuestRow) == nullptr) {
    assets.RegisterTemplate(fight::EndMatchTemplates::kQuestRow, {}, [](engine::Object& row) {
      BuildQuestRow(row, {640.0f, 100.0f}, true);
    });
  }
}

}  // namespace menus
