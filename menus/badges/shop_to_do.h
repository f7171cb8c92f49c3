// What the shop counts for the badges: unseen bundle offers, a free offer,
// a marketplace update not seen. One per engine; the shop screen writes it
// each time it computes its bubbles (`ShopManager::SetToDoBubbles`), and
// nothing counted shows nothing.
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
