// The menu shell's one look at the engine: what it finds there as it is
// created (the persistent root's managers its parts use, answered on each
// use), the engine's seats and slots it fills and empties, and its own
// readers (`MenusManager::Instance`, `Current`).
#include "content/database/addressable_manager.h"
#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "menus/frame/menus_manager.h"
#include "menus/links/pending_selection.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/kit/session_sources.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

MenusManager* MenusManager::Instance(engine::Engine& engine) { return engine.FindFirst<MenusManager>(); }

MenusManager* MenusManager::Current() {
  ManagerSlots* slots = CurrentSlots();
  return slots != nullptr ? dynamic_cast<MenusManager*>(slots->menus.Get()) : nullptr;
}

void MenusManager::FindSeats() {
  engine::Engine& engine = GetEngine();
  // The engine outlives the shell and the tasks it hands on (the battle
  // pass screen's runs on the popups manager): each source asks it anew.
  const ui::kit::Source<ui::PopupsManager> popups = [&engine] { return ui::PopupsManager::Find(engine); };
  const ui::kit::Source<MemoryManager> memory = [&engine] { return engine.FindFirst<MemoryManager>(); };
  const ui::kit::Source<AddressableManager> addressables = [&engine] { return engine.FindFirst<AddressableManager>(); };
  const ui::kit::Source<ui::PersistentUIManager> persistentUi = [&engine] {
    return engine.FindFirst<ui::PersistentUIManager>();
  };
  const ui::kit::Source<shell::GameSceneManager> scenes = [&engine] {
    return engine.FindFirst<shell::GameSceneManager>();
  };
  const ui::kit::Source<ui::LoadingScreenManager> loadingScreen = [&engine] {
    return engine.FindFirst<ui::LoadingScreenManager>();
  };
  m_Services = {
      .m_Loader = {.m_Addressables = addressables},
      .m_Navigator = {.m_Popups = popups, .m_Memory = memory},
      .m_Openers = {.m_Popups = popups, .m_Memory = memory, .m_PersistentUi = persistentUi, .m_Scenes = scenes},
      .m_Loading = {.m_Popups = popups, .m_Memory = memory, .m_Scenes = scenes},
      .m_Visors = {.m_Addressables = addressables, .m_TournamentPlayer = TournamentEntryOf(ui::kit::SessionBackend())},
      .m_Views = {.m_Popups = popups,
                  .m_Memory = memory,
                  .m_PersistentUi = persistentUi,
                  .m_Scenes = scenes,
                  .m_Addressables = addressables,
                  .m_LoadingScreen = loadingScreen},
      .m_Cutscenes = {.m_Popups = popups, .m_Scenes = scenes},
      .m_PersistentUi = persistentUi};

  SlotsOf(engine).menus.Fill(*this);
  shell::MenusSceneSlot(engine).Fill(*this);
  fight::ModeSectionsSlot(engine).Fill(*this);
  MenusShellSlot(engine).Fill(*this);
  DetailsViewSlot(engine).Fill(*this);
  ShopShellSlot(engine).Fill(*this);
  MenusRefreshSlot(engine).Fill(*this);
  BattlePassShellSlot(engine).Fill(*this);
  HeroShellSlot(engine).Fill(*this);
  if (ui::PopupsManager* manager = popups()) manager->m_Menus.Fill(*this);
  if (ui::PersistentUIManager* manager = persistentUi()) manager->m_Menus.Fill(*this);
}

void MenusManager::LeaveSeats() {
  Slot<MenusShellLinks>& links = MenusShellSlot(GetEngine());
  if (links.Get() == this) links.Clear();
}

}  // namespace menus
