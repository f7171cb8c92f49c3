// `CollectionScreenLinks`: what the menus frame and the to-do badges ask of
// the collection section: its grids built once per menus load, its wait
// for them, its heroes tab refreshed, and how many collectibles it counts.
// The shell holds the collection of its COLLECTION section behind it, so
// these rooms reach the collection without naming its class.
// Answered by `CollectionHandler` (`menus/collection/`), in `MenusManager::m_CollectionManager`.
#pragma once

#include "engine/core/task.h"

namespace menus {

class CollectionScreenLinks {
 public:
  virtual ~CollectionScreenLinks() = default;

  // Builds the heroes', items' and emotes' grids (once per menus load).
  virtual void SetUp() = 0;
  // Ends once the grids are built.
  virtual engine::Task OnCollectionLoad() = 0;
  // The heroes tab again from the player's data.
  virtual void RefreshHeros() = 0;
  // The collectibles the collection counts, the badge's total.
  virtual int CollectionTotal() const = 0;

 protected:
  CollectionScreenLinks() = default;
  CollectionScreenLinks(const CollectionScreenLinks&) = default;
  CollectionScreenLinks& operator=(const CollectionScreenLinks&) = default;
};

}  // namespace menus
