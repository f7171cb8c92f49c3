// The engine's seats of the shell's narrow faces.
#include "core/slots/engine_slot.h"
#include "menus/links/battle_pass_shell_links.h"
#include "menus/links/details_view_links.h"
#include "menus/links/menus_refresh_links.h"
#include "menus/links/shop_shell_links.h"

namespace menus {

// The links type given to `EngineSlot` picks the seat, so the shell and the screens meet when both
// use the same type and engine.
Slot<DetailsViewLinks>& DetailsViewSlot(engine::Engine& engine) { return EngineSlot<DetailsViewLinks>(engine); }

Slot<ShopShellLinks>& ShopShellSlot(engine::Engine& engine) { return EngineSlot<ShopShellLinks>(engine); }

Slot<MenusRefreshLinks>& MenusRefreshSlot(engine::Engine& engine) { return EngineSlot<MenusRefreshLinks>(engine); }

// The battle pass screen itself sits one step further, in the `BattlePassScreenSeat` of what fills
// this seat.
Slot<BattlePassShellLinks>& BattlePassShellSlot(engine::Engine& engine) {
  return EngineSlot<BattlePassShellLinks>(engine);
}

}  // namespace menus
