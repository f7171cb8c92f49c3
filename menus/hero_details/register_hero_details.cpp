/*
 * Gathers what the hero details screen needs from the rest of the game into one services value,
 * starting from the root object and its engine. Some entries are addresses of slots, others are
 * callables that look their manager up when called, so a manager need not exist yet when the value
 * is built. The perks panel, the level-up button and the tiles get their own nested sets.
 */
#include "menus/hero_details/register_hero_details.h"

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/pending_selection.h"
#include "menus/perks/register_perks.h"
#include "net/session/session_managers.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

PopupCharacterDetailsServices CharacterDetailsServices(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  PopupCharacterDetailsServices services;
  // Read through a handle: the details' last closes may come after the
  // persistent root is destroyed.
  services.m_Popups = [popups = engine::Ref<ui::PopupsManager>(root.Get<ui::PopupsManager>())] { return popups.Get(); };
  services.m_Shell = &MenusShellSlot(engine);
  services.m_Heroes = &HeroShellSlot(engine);
  services.m_PerksPanelSeat = &fight::HeroPerksPanelSlot(engine);
  // The current engine's, as the skins and the marketplace read it.
  services.m_ServerData = [] { return net::CurrentServerDataManager(); };
  services.m_Authentication = &SlotsOf(engine).authentication;
  services.m_TournamentPlayer = TournamentEntryOf(ui::kit::SessionBackend());
  services.m_Perks = PerksPanelServices(root);
  // The nested sets copy the entries filled in above, so those have to be assigned first; copied
  // earlier, the slot pointers would still be null.
  services.m_LevelUp.m_Shell = services.m_Shell;
  services.m_LevelUp.m_Heroes = services.m_Heroes;
  // Searches on each call and holds the engine by reference, so the engine must outlive every copy
  // of these services.
  services.m_LevelUp.m_Flights = [&engine] { return engine.FindFirst<ui::AnimatedFlyingItemsManager>(); };
  services.m_LevelUp.m_Popups = services.m_Popups;
  services.m_Tiles.m_Popups = services.m_Popups;
  services.m_Tiles.m_Shell = services.m_Shell;
  services.m_Tiles.m_Heroes = services.m_Heroes;
  return services;
}

}  // namespace menus
