#include "net/session/menus_receiver.h"

#include "engine/core/engine.h"

namespace net {

namespace {

struct MenusReceiverHolder {
  explicit MenusReceiverHolder(engine::Engine& /*engine*/) {}
  Slot<MenusReceiver> slot;
};

}  // namespace

Slot<MenusReceiver>& MenusReceiverSlot(engine::Engine& engine) { return engine.Facility<MenusReceiverHolder>().slot; }

}  // namespace net
