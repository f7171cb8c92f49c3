// Re-pointing of handles while an instantiation copies a tree: a handle in a
// copied component that pointed inside the original tree points inside the
// copy afterwards; handles to things outside the tree stay as they were.
#pragma once

#include <unordered_map>

#include "engine/core/tracked.h"

namespace engine {

class RefRemap {
 public:
  // Active on this thread until destroyed; copies of handles register.
  RefRemap();
  ~RefRemap();
  RefRemap(const RefRemap&) = delete;
  RefRemap& operator=(const RefRemap&) = delete;

  void Map(const Tracked* original, Tracked* copy) { map_[original] = copy; }
  // Re-points every registered handle whose target was copied; ends the
  // registration.
  void Resolve();

  static RefRemap* Active();
  void Register(RefBase* handle, Tracked* originalTarget) { fixups_[handle] = originalTarget; }
  // A registered copy that dies before the end (a temporary) is forgotten.
  void Forget(RefBase* handle) { fixups_.erase(handle); }

 private:
  RefRemap* previous_;
  bool resolved_ = false;
  std::unordered_map<const Tracked*, Tracked*> map_;
  std::unordered_map<RefBase*, Tracked*> fixups_;
};

}  // namespace engine
