/*
 * Fills the picker's services and those of its tiles, giving both the same shell slot.
 */
#include "menus/playmodes/register_playmodes.h"

#include "core/slots/manager_slots.h"
#include "menus/links/menus_shell_links.h"

namespace menus {

PlayModeServices PlayModePickerServices(engine::Engine& engine, ui::PopupsManager* popups) {
  PlayModeServices services;
  // The slot's address is handed on, not its content, so a shell seated later is still found.
  services.m_Shell = &MenusShellSlot(engine);
  services.m_Slots.m_Shell = services.m_Shell;
  services.m_Slots.m_Popups = popups;
  services.m_Slots.m_ServerData = &SlotsOf(engine).serverData;
  return services;
}

}  // namespace menus
