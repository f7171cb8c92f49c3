/*
 * Gathers what the perks panel's equip slots, drag controllers and filters work with: the engine's
 * menus and hero shell slots, passed by address, and the persistent UI manager, looked up on
 * `root` itself.
 */
#include "menus/perks/register_perks.h"

#include "engine/core/object.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/perks/panel_perks_layout.h"
#include "ui/popups/persistent_ui_manager.h"

namespace menus {

PanelPerksServices PerksPanelServices(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  PanelPerksServices services;
  services.m_EquipSlots.m_Shell = &MenusShellSlot(engine);
  services.m_EquipSlots.m_Heroes = &HeroShellSlot(engine);
  services.m_Drag.m_Heroes = &HeroShellSlot(engine);
  services.m_Drag.m_PersistentUi = root.Get<ui::PersistentUIManager>();
  services.m_Filters.m_Heroes = &HeroShellSlot(engine);
  return services;
}

}  // namespace menus
