/*
 * Registers a builder for each of five detail popups and then links the skill book into the popups
 * manager. Helper functions gather what a popup needs into a services value, and the builder
 * lambda keeps its own copy to pass to the layout when it runs. Slots go in as pointers, while
 * objects that come and go with scenes go in as small functions that look them up at each call.
 * The engine must outlive these lambdas, as several hold a reference to it.
 */
#include "menus/details/register_details.h"

#include "content/memory/memory_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "menus/details/emote_details_layout.h"
#include "menus/details/item_details_layout.h"
#include "menus/details/perk_details_layout.h"
#include "menus/details/popup_emote_details_handler.h"
#include "menus/details/popup_item_details_handler.h"
#include "menus/details/popup_perk_details_handler.h"
#include "menus/details/popup_skill_details_handler.h"
#include "menus/details/skill_details_layout.h"
#include "menus/details/skill_info_containers_handler.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/character_details_tour_layout.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/hero_details/register_hero_details.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/skill_book/skillbook_layout.h"
#include "menus/skill_book/skillbook_link.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/session_managers.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

// What the skill book uses, as the client's persistent root holds it.
PopupSkillbookServices SkillbookServices(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  PopupSkillbookServices services;
  // The slot's address is kept, not what it holds now, so hero screens that load after the
  // registration are still reached through it.
  services.m_Heroes = &HeroShellSlot(engine);
  // The current engine's, as the book reads it.
  services.m_TournamentPlayer = []() -> Model::TournamentPlayer* {
    net::BackendManager* backend = net::CurrentBackendManager();
    // The backend keeps ownership; the caller gets a plain pointer, or null while there is no
    // backend, and should ask again rather than store it.
    return backend != nullptr ? backend->m_TournamentPlayer.get() : nullptr;
  };
  services.m_Cards.m_Shell = &MenusShellSlot(engine);
  services.m_Cards.m_Heroes = &HeroShellSlot(engine);
  // Looked up once, at registration, so the manager must already be on the root's object;
  // otherwise the cards, runes and loadout all keep a null. The card services are filled first
  // because the other two copy from them below.
  services.m_Cards.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  services.m_Runes.m_Popups = services.m_Cards.m_Popups;
  // The loadout takes a function where the others take a pointer. The capture copies the pointer
  // itself, since `services` is a local that is gone by the time the function is called.
  services.m_Loadout.m_Popups = [popups = services.m_Cards.m_Popups] { return popups; };
  services.m_Loadout.m_Shell = services.m_Cards.m_Shell;
  services.m_Loadout.m_Heroes = services.m_Cards.m_Heroes;
  return services;
}

// The item details' services: the fight and the memory are found as the
// details ask, as the current scenes hold them.
PopupItemDetailsServices ItemDetailsServices(engine::Engine& engine) {
  PopupItemDetailsServices services;
  services.m_Heroes = &HeroShellSlot(engine);
  // Asked anew at each call, so a popup registered before a fight starts still finds the one
  // running when it is shown.
  services.m_Game = [] { return fight::GameManager::Instance(); };
  services.m_Memory = [&engine] { return engine.FindFirst<MemoryManager>(); };
  return services;
}

// The perk details' services: the fight's widgets, found as the details ask.
PopupPerkDetailsServices PerkDetailsServices(engine::Engine& engine) {
  PopupPerkDetailsServices services;
  services.m_Huds = [&engine] { return engine.FindFirst<fight::GameplayHUDManager>(); };
  services.m_SummaryTab = [&engine] { return engine.FindFirst<fight::TabSummaryHandler>(); };
  return services;
}

// The skill details' services, with their tabs': the fight, its widgets
// and the chest-room tutorial are found as the popup asks, as the current
// scenes hold them.
SkillDetailsServices SkillDetailsPopupServices(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  SkillDetailsServices services;
  // Unlike the sources below, this pointer is fixed at registration and is not looked up again.
  services.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  services.m_Shell = &MenusShellSlot(engine);
  services.m_Heroes = &HeroShellSlot(engine);
  services.m_Fight = [] { return fight::GameManager::Instance(); };
  services.m_Huds = [&engine] { return engine.FindFirst<fight::GameplayHUDManager>(); };
  services.m_ChestTutorial = [&engine] { return engine.FindFirst<TreasureRoomTutorialManager>(); };
  // The current engine's, as the popup and its tabs read it.
  services.m_ServerData = [] { return net::CurrentServerDataManager(); };
  services.m_Achievements = [] {
    // The root is read through its instance at call time instead of capturing `root`, and a
    // missing root gives null, so users of the source must expect none.
    shell::PersistentManagers* current = shell::PersistentManagers::Instance();
    return current != nullptr ? current->m_AchievementsManager.Get() : nullptr;
  };
  services.m_Flights = [&engine] { return engine.FindFirst<ui::AnimatedFlyingItemsManager>(); };
  // The tabs copy the shell slot and the server source from the popup's own fields, so these two
  // lines have to stay after both are set.
  services.m_Tabs.m_Shell = services.m_Shell;
  services.m_Tabs.m_ServerData = services.m_ServerData;
  return services;
}

}  // namespace

void RegisterSkillbook(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  // The services are built here, while registering, and the builder holds them by value, so
  // nothing in it depends on this function's locals once it returns.
  ui::RegisterPopup(
      object, ui::PopupKind::SKILL_DETAILS,
      [details = SkillDetailsPopupServices(root)](engine::Object& popup) { BuildSkillDetailsLayout(popup, details); },
      {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 30, .form = ui::PopupShowForm::Reactivated});
  PopupEmoteDetailsServices emote;
  emote.m_Shell = &MenusShellSlot(root.GetEngine());
  emote.m_Heroes = &HeroShellSlot(root.GetEngine());
  ui::RegisterPopup(object, ui::PopupKind::EMOTE_DETAILS,
                    [emote](engine::Object& popup) { BuildEmoteDetailsLayout(popup, emote); },
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 60});
  ui::RegisterPopup(
      object, ui::PopupKind::ITEM_DETAILS,
      [item = ItemDetailsServices(root.GetEngine())](engine::Object& popup) { BuildItemDetailsLayout(popup, item); },
      {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 40});
  ui::RegisterPopup(
      object, ui::PopupKind::PERK_DETAILS,
      [perk = PerkDetailsServices(root.GetEngine())](engine::Object& popup) { BuildPerkDetailsLayout(popup, perk); },
      {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 50, .form = ui::PopupShowForm::Reactivated});
  // The hero details carry the skill book as a panel of their own; the
  // collection's registration configures the kind.
  ui::RegisterPopup(
      object, ui::PopupKind::CHARACTER_DETAILS,
      [details = CharacterDetailsServices(object), book = SkillbookServices(root)](engine::Object& popup) {
        // The three builders work on the same popup object, one after the other: the details
        // first, then the book's panel, then the tour.
        BuildCharacterDetailsLayout(popup, details);
        BuildSkillbookPanel(popup, book);
        BuildCharacterDetailsTour(popup);
      });
  engine::Engine& engine = root.GetEngine();
  SkillbookLink& link = engine.Facility<SkillbookLink>();
  // The link receives its hero slot before it is put in the manager's slot below, so whoever finds
  // it there can already reach the heroes.
  link.Hand(&HeroShellSlot(engine));
  if (auto* popups = object.Get<ui::PopupsManager>()) popups->m_Skillbook.Fill(link);
}

}  // namespace menus
