#include "menus/details/register_details.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/details/emote_details_layout.h"
#include "menus/details/item_details_layout.h"
#include "menus/details/perk_details_layout.h"
#include "menus/details/skill_details_layout.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/character_details_tour_layout.h"
#include "menus/perks/panel_perks_layout.h"
#include "menus/perks/register_perks.h"
#include "menus/skill_book/skillbook_layout.h"
#include "menus/skill_book/skillbook_link.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void RegisterSkillbook(shell::PersistentManagers &root) {
  engine::Object &object = root.GetObject();
  ui::RegisterPopup(object, ui::PopupKind::SKILL_DETAILS,
                    BuildSkillDetailsLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE,
                     .stacking = 30,
                     .form = ui::PopupShowForm::Reactivated});
  ui::RegisterPopup(
      object, ui::PopupKind::EMOTE_DETAILS, BuildEmoteDetailsLayout,
      {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 60});
  ui::RegisterPopup(
      object, ui::PopupKind::ITEM_DETAILS, BuildItemDetailsLayout,
      {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 40});
  ui::RegisterPopup(object, ui::PopupKind::PERK_DETAILS, BuildPerkDetailsLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE,
                     .stacking = 50,
                     .form = ui::PopupShowForm::Reactivated});
  // The hero details carry the skill book as a panel of their own; the
  // collection's registration configures the kind.
  ui::RegisterPopup(
      object, ui::PopupKind::CHARACTER_DETAILS,
      [perks = PerksPanelServices(object)](engine::Object &popup) {
        BuildCharacterDetailsLayout(popup, perks);
        BuildSkillbookPanel(popup);
        BuildCharacterDetailsTour(popup);
      });
  engine::Engine &engine = root.GetEngine();
  if (auto *popups =
          dynamic_cast<ui::PopupsManager *>(root.m_PopupsManager.Get())) {
    popups->m_Skillbook.Fill(engine.Facility<SkillbookLink>());
  }
}

} // namespace menus
