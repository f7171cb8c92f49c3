/*
 * Collects what the hero screens use from the persistent root into service structs, then registers
 * their popups and sections with builders that each keep their own copy of a struct. A screen can
 * therefore be built long after registration without touching the locals of these functions. Some
 * services are pointers or slots fetched once, while others are callables that look their object
 * up at each use, so they follow what the engine holds at that moment. The persistent root has to
 * hold the popups manager before registration starts.
 */
#include "menus/collection/register_collection.h"

#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/matchmaking/hero_picker_tutorial.h"
#include "fight/matchmaking/match_launch.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/widgets/emote_view.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "menus/collection/collection_handler.h"
#include "menus/collection/collection_layout.h"
#include "menus/collection/emote_handler.h"
#include "menus/header/popup_header.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/character_details_section.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/hero_details/register_hero_details.h"
#include "menus/hero_scene/popup_character_unlocked_handler.h"
#include "menus/hero_scene/popup_preview_skin_handler.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/pending_selection.h"
#include "menus/links/play_mode.h"
#include "menus/links/team_selection_links.h"
#include "menus/section_registry.h"
#include "menus/shop/shop_manager.h"
#include "menus/team_selection/character_selection_layout.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace menus {

// The builders capture by value because `unlocked` and `preview` are locals, gone by the time a
// popup is built. The stacking values 60, 160 and 170 rank the hero details lowest and the skin
// preview highest, so a change to one has to be weighed against the other two.
void RegisterCollectionPopups(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  // The shop of the menus the current engine shows, as the popup closes.
  const ui::kit::Source<ShopManager> shop = [] { return ShopManager::Current(); };
  ui::RegisterPopup(root, ui::PopupKind::CHARACTER_DETAILS,
                    [details = CharacterDetailsServices(root)](engine::Object& popup) {
                      // `details` was gathered once, when the popup was registered; each build
                      // reads that same copy.
                      BuildCharacterDetailsLayout(popup, details);
                    },
                    {.scene = ui::PopupScene::MENUS, .stacking = 60});
  PopupCharacterUnlockedServices unlocked;
  unlocked.m_Heroes = &HeroShellSlot(engine);
  unlocked.m_Shop = shop;
  ui::RegisterPopup(root, ui::PopupKind::HERO_UNLOCKED,
                    [unlocked](engine::Object& popup) { BuildCharacterUnlockedLayout(popup, unlocked); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 160});
  PopupPreviewSkinServices preview;
  preview.m_Heroes = &HeroShellSlot(engine);
  preview.m_Shop = shop;
  // This lookup runs once, during registration, and the builder keeps its result. A popups manager
  // added to `root` afterwards would not reach the preview, unlike the shop, which is asked for at
  // each use.
  preview.m_Popups = root.Get<ui::PopupsManager>();
  preview.m_Shell = &MenusShellSlot(engine);
  ui::RegisterPopup(root, ui::PopupKind::SHOP_SKIN_PREVIEW,
                    [preview](engine::Object& popup) { BuildPreviewSkinLayout(popup, preview); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 170, .connect = WithPopupHeader()});
}

// Shared dependencies are fetched once and copied into the nested structs, so the order of the
// assignments counts: `m_HeroTiles.m_Shell` reads `m_Shell`, and `m_Cheats.m_Heroes` reads
// `m_HeroTiles.m_Heroes`. Moved above its source, a copy would take the value from before the
// assignment.
CollectionServices CollectionScreenServices(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  engine::Object& object = root.GetObject();
  CollectionServices services;
  services.m_Shell = &MenusShellSlot(engine);
  // Found on each use: once the engine tears its scenes down, none answers
  // and the emotes' assets are not unloaded after their definitions.
  services.m_Memory = [&engine] { return engine.FindFirst<MemoryManager>(); };
  services.m_PersistentUi = object.Get<ui::PersistentUIManager>();
  ui::PopupsManager* popups = object.Get<ui::PopupsManager>();
  // The callable owns a tracked handle and asks it again at each call, whereas the emote tiles,
  // bubbles and item tiles below receive the pointer found here.
  services.m_Popups = [handle = engine::Ref<ui::PopupsManager>(popups)] { return handle.Get(); };
  services.m_HeroTiles.m_Shell = services.m_Shell;
  services.m_HeroTiles.m_Heroes = &HeroShellSlot(engine);
  services.m_EmoteTiles.m_Popups = popups;
  services.m_EmoteTiles.m_Input = &SlotsOf(engine).input;
  services.m_Bubbles.m_Popups = popups;
  services.m_Cheats.m_Heroes = services.m_HeroTiles.m_Heroes;
  services.m_ItemTiles.m_Popups = popups;
  // Searched for at each call, since a pointer taken at registration would miss a HUD created
  // later.
  services.m_ItemTiles.m_Huds = [&engine] { return engine.FindFirst<fight::GameplayHUDManager>(); };
  return services;
}

// The hero slot and the visor share one picker seat and one tutorial slot. Both are copied from
// fields filled earlier in this function, so `m_PickerSeat` and `m_HeroSlot.m_Tutorial` must be
// set before the visor's lines.
PopupCharacterSelectionServices TeamSelectionServices(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  PopupCharacterSelectionServices services;
  services.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  services.m_Shell = &MenusShellSlot(engine);
  services.m_Heroes = &HeroShellSlot(engine);
  services.m_TournamentPlayer = TournamentEntryOf(ui::kit::SessionBackend());
  services.m_PickerSeat = &fight::HeroPickerSlot(engine);
  // The current engine's, as the launch and the title read them.
  services.m_Match = [] { return fight::CurrentMatchManager(); };
  services.m_ServerData = [] { return net::CurrentServerDataManager(); };
  services.m_PersistentUi = root.GetObject().Get<ui::PersistentUIManager>();
  services.m_HeroSlot.m_Picker = services.m_PickerSeat;
  services.m_HeroSlot.m_Tutorial = &fight::HeroPickerTutorialSlot(engine);
  services.m_HeroSlot.m_Popups = services.m_Popups;
  services.m_Visor.m_Picker = services.m_PickerSeat;
  services.m_Visor.m_Tutorial = services.m_HeroSlot.m_Tutorial;
  services.m_Visor.m_Backend = ui::kit::SessionBackend();
  return services;
}

void RegisterCollection(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  const CollectionServices services = CollectionScreenServices(root);
  EmoteBubbles& bubbles = engine.Facility<EmoteBubbles>();
  // The bubbles get their services before the fight's slot is filled, so whoever finds them
  // through `emoteViews` finds them ready to use.
  bubbles.Hand(services.m_Bubbles);
  engine.Facility<fight::FightScreenSlots>().emoteViews.Fill(bubbles);
  RegisterSection(engine, SECTIONS::COLLECTION,
                  [services](engine::Object& section) { BuildCollectionLayout(section, services); },
                  {.headerBar = SectionHeaderBar::Shown,
                   .screenEvent = net::TrackingService::TrackingEvent::SCREEN_COLLECTION,
                   .back = {.to = SECTIONS::HOME, .tolkIdReward = true},
                   .open = [](MenusShellLinks& shell) { shell.SetCollectionSection(); }});
  // The hero details: back leads to the team selection they were opened
  // from, else to the collection.
  CharacterDetailsSectionServices detailsSection;
  detailsSection.m_Heroes = &HeroShellSlot(engine);
  RegisterSection(engine, SECTIONS::CHARACTER_DETAILS,
                  [detailsSection](engine::Object& section) { BuildCharacterDetailsSection(section, detailsSection); },
                  {.header = false,
                   .bar = false,
                   .headerBar = SectionHeaderBar::Hidden,
                   .back = {.to = SECTIONS::COLLECTION, .toPrevious = {SECTIONS::CHARACTER_SELECTION}}});
  // The team selection opens again on the play mode it shows.
  RegisterSection(
      engine, SECTIONS::CHARACTER_SELECTION,
      [selection = TeamSelectionServices(root)](engine::Object& section) {
        BuildCharacterSelectionLayout(section, selection);
      },
      {.header = false,
       .headerBar = SectionHeaderBar::Hidden,
       .showsTeam = true,
       .back = {.to = SECTIONS::HOME, .toPrevious = {SECTIONS::RAID_ENTRY}, .tolkIdReward = true},
       .open = [](MenusShellLinks& shell) {
         // Without a team selection to ask, the section opens on `ARENA`. With one that shows
         // `EVENT`, the mode is read first and handed back, so reopening the section keeps
         // `EVENT`.
         const TeamSelectionLinks* selection = shell.TeamSelection();
         shell.SetCharacterSelectionSection(selection != nullptr ? selection->GetPlayMode() : PlayMode::ARENA);
       }});
}

}  // namespace menus
