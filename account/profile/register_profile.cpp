/*
 * Collects what the profile screen needs from two sources: the engine gives the popups manager and
 * the menus slot, the session sources give the player and the server configuration.
 */
#include "account/profile/register_profile.h"

#include "account/profile/popup_profile_handler.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/popups_manager.h"

namespace account {

PopupProfileServices ProfileSectionServices(engine::Engine& engine) {
  PopupProfileServices services;
  services.m_Popups = ui::PopupsManager::Find(engine);
  // This is the address of the slot, not of what fills it now, so a menu placed later is still
  // reached.
  services.m_Menus = &SlotsOf(engine).menus;
  services.m_Player = ui::kit::SessionPlayer();
  services.m_ServerData = ui::kit::SessionServerData();
  return services;
}

}  // namespace account
