/*
 * Registers the battle pass popup, the popup that upgrades the pass, and the section that stands
 * behind the first one. Two helpers read managers and shell slots off the persistent root into
 * plain service structs. RegisterBattlePass captures those structs in the build callbacks, so a
 * layout is built from what was gathered at registration, not from a fresh look at the root. The
 * managers therefore have to be in place before registration and stay alive as long as the popups
 * can be built.
 */
#include "menus/battle_pass/register_battle_pass.h"

#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "menus/battle_pass/battle_pass_upgrade_handler.h"
#include "menus/battle_pass/battle_pass_upgrade_layout.h"
#include "menus/battle_pass/battlepass_layout.h"
#include "menus/battle_pass/popup_battlepass_handler.h"
#include "menus/links/battle_pass_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/section_registry.h"
#include "net/session/server_data_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

// The shell goes in as the address of its slot rather than as what the slot holds, while the
// managers are read once, here.
PopupBattlepassServices BattlepassScreenServices(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  engine::Engine& engine = root.GetEngine();
  PopupBattlepassServices services;
  services.m_Popups = object.Get<ui::PopupsManager>();
  services.m_Shell = &BattlePassShellSlot(engine);
  services.m_ServerData = root.m_ServerDataManager.Get();
  BattlepassClaimServices& slots = services.m_Slots;
  // The claim slots share the popup's manager but work through a different shell: the menus shell
  // here, the battle pass shell above.
  slots.m_Popups = services.m_Popups;
  slots.m_Shell = &MenusShellSlot(engine);
  slots.m_Flights = object.Get<ui::AnimatedFlyingItemsManager>();
  slots.m_TreasureRoom = root.m_TreasureRoomHelperManager.Get();
  slots.m_Memory = root.m_MemoryManager.Get();
  return services;
}

// Purchases are the exception among these services: the callback keeps a reference to the root and
// asks it on every call, so a manager put there after registration is still found. The root has to
// outlive the callback.
BattlePassUpgradeServices BattlePassUpgradeScreenServices(shell::PersistentManagers& root) {
  BattlePassUpgradeServices services;
  services.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  services.m_Shell = &BattlePassShellSlot(root.GetEngine());
  services.m_ServerData = root.m_ServerDataManager.Get();
  services.m_StoreCurrency = &SlotsOf(root.GetEngine()).storeCurrency;
  // The purchase manager the shop's registration put in the root's place.
  services.m_Purchases = [&root] { return root.Purchases(); };
  return services;
}

void RegisterBattlePass(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  // The init capture runs the helper now, once, and the callback keeps the resulting struct.
  ui::RegisterPopup(object, ui::PopupKind::BATTLEPASS,
                    [services = BattlepassScreenServices(root)](engine::Object& popup) {
                      BuildBattlepassPopupLayout(popup, services);
                    },
                    {.scene = ui::PopupScene::MENUS, .stacking = 310, .onDemand = true});
  ui::RegisterPopup(object, ui::PopupKind::PURCHASE_BATTLEPASS,
                    [services = BattlePassUpgradeScreenServices(root)](engine::Object& popup) {
                      BuildBattlePassUpgradeLayout(popup, services);
                    },
                    {.scene = ui::PopupScene::MENUS, .stacking = 340});
  // The frame behind the battle pass screen, which is the BATTLEPASS popup.
  RegisterSection(root.GetEngine(), SECTIONS::BATTLEPASS,
                  [](engine::Object& section) {
                    // The section is just a bare rect of 1920 by 1080.
                    section.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
                  },
                  {.header = false,
                   .onDemand = true,
                   .headerBar = SectionHeaderBar::Hidden,
                   .back = {.to = SECTIONS::HOME},
                   .open = [](MenusShellLinks& shell) { shell.SetBattlepassSection(); }});
}

}  // namespace menus
