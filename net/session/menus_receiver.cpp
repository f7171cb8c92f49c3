/*
 * Hands out the menus receiver slot belonging to the given engine.
 */
#include "net/session/menus_receiver.h"

#include "core/slots/engine_slot.h"

namespace net {

Slot<MenusReceiver>& MenusReceiverSlot(engine::Engine& engine) { return EngineSlot<MenusReceiver>(engine); }

}  // namespace net
