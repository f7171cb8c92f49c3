#include "menus/collection/register_collection.h"

#include "engine/core/engine.h"
#include "fight/widgets/emote_view.h"
#include "menus/collection/collection_layout.h"
#include "menus/collection/emote_handler.h"
#include "menus/header/popup_header.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/character_details_section.h"
#include "menus/hero_scene/popup_character_unlocked_handler.h"
#include "menus/hero_scene/popup_preview_skin_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/play_mode.h"
#include "menus/links/team_selection_links.h"
#include "menus/section_registry.h"
#include "menus/team_selection/character_selection_layout.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterCollectionPopups(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::CHARACTER_DETAILS, BuildCharacterDetailsLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 60});
  ui::RegisterPopup(root, ui::PopupKind::HERO_UNLOCKED, BuildCharacterUnlockedLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 160});
  ui::RegisterPopup(root, ui::PopupKind::SHOP_SKIN_PREVIEW, BuildPreviewSkinLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 170, .connect = WithPopupHeader()});
}

void RegisterCollection(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  engine.Facility<fight::FightScreenSlots>().emoteViews.Fill(engine.Facility<EmoteBubbles>());
  RegisterSection(engine, SECTIONS::COLLECTION, BuildCollectionLayout,
                  {.headerBar = SectionHeaderBar::Shown,
                   .screenEvent = net::TrackingService::TrackingEvent::SCREEN_COLLECTION,
                   .back = {.to = SECTIONS::HOME, .tolkIdReward = true},
                   .open = [](MenusShellLinks& shell) { shell.SetCollectionSection(); }});
  // The hero details: back leads to the team selection they were opened
  // from, else to the collection.
  RegisterSection(engine, SECTIONS::CHARACTER_DETAILS, BuildCharacterDetailsSection,
                  {.header = false,
                   .bar = false,
                   .headerBar = SectionHeaderBar::Hidden,
                   .back = {.to = SECTIONS::COLLECTION, .toPrevious = {SECTIONS::CHARACTER_SELECTION}}});
  // The team selection opens again on the play mode it shows.
  RegisterSection(
      engine, SECTIONS::CHARACTER_SELECTION, BuildCharacterSelectionLayout,
      {.header = false,
       .headerBar = SectionHeaderBar::Hidden,
       .showsTeam = true,
       .back = {.to = SECTIONS::HOME, .toPrevious = {SECTIONS::RAID_ENTRY}, .tolkIdReward = true},
       .open = [](MenusShellLinks& shell) {
         const TeamSelectionLinks* selection = shell.TeamSelection();
         shell.SetCharacterSelectionSection(selection != nullptr ? selection->GetPlayMode() : PlayMode::ARENA);
       }});
}

}  // namespace menus
