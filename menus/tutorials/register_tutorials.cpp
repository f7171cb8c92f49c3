/*
 * Collects what the menus tutorial needs from outside its scene: slots by address, two of the
 * root's managers as lookups run at each use, and the popups manager and backend as they are at
 * the time of the call.
 */
#include "menus/tutorials/register_tutorials.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/matchmaking/match_launch.h"
#include "menus/links/menus_shell_links.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/popups_manager.h"

namespace menus {

TutorialMenusServices MenusTutorialServices(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  TutorialMenusServices services;
  // The slots' addresses are passed, not their occupants, so a slot filled later is still seen.
  services.m_Shell = &MenusShellSlot(engine);
  services.m_HeroPickerSeat = &fight::HeroPickerTutorialSlot(engine);
  services.m_StepsSeat = &fight::MenusTutorialSlot(engine);
  services.m_HeroPicker = &fight::HeroPickerSlot(engine);
  // The root's managers, read at each use: a reset rebuilds them.
  services.m_Dialogue = [&root] { return dynamic_cast<fight::DialogueManager*>(root.m_DialogueManager.Get()); };
  // Like the lookup above, this captures `root` by reference, so the services must not outlive it.
  services.m_TreasureRoom = [&root] { return root.m_TreasureRoomHelperManager.Get(); };
  services.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  services.m_Backend = ui::kit::SessionBackend();
  return services;
}

}  // namespace menus
