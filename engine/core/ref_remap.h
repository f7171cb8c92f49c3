// Re-pointing of handles while an instantiation copies a tree: a handle in a
// copied component that pointed inside the original tree points inside the
// copy afterwards; handles to things outside the tree stay as they were.
// A card template copies a few hundred things and handles at a time, so
// both tables are flat lists: appended while the tree is copied, searched
// once at the end.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

class RefRemap {
 public:
  // Active on this thread until destroyed; copies of handles register.
  RefRemap();
  ~RefRemap();
  RefRemap(const RefRemap&) = delete;
  RefRemap& operator=(const RefRemap&) = delete;

  // Each original is mapped once per copied tree.
  void Map(const Tracked* original, Tracked* copy) { map_.emplace_back(original, copy); }
  // Re-points every registered handle whose target was copied; ends the
  // registration.
  void Resolve();

  static RefRemap* Active();
  void Register(RefBase* handle, Tracked* originalTarget) { fixups_.emplace_back(handle, originalTarget); }
  // A registered copy that dies before the end (a temporary) is forgotten.
  void Forget(RefBase* handle);

 private:
  RefRemap* previous_;
  bool resolved_ = false;
  std::vector<std::pair<const Tracked*, Tracked*>> map_;
  std::vector<std::pair<RefBase*, Tracked*>> fixups_;
};

}  // namespace engine
