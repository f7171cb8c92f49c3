// What the shop counts for the badges: unseen bundle offers, a free offer,
// a marketplace update not seen. STAND-IN, one per engine, until the shop
// screen computes these with its bubbles; nothing counted shows nothing.
#pragma once

namespace engine {
class Engine;
}

namespace menus {

struct ShopToDo {
  explicit ShopToDo(engine::Engine& /*engine*/) {}

  int m_ToDoAmount = 0;
  bool m_FreeToDo = false;
  bool m_MarketplaceToDo = false;
};

}  // namespace menus
