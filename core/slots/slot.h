// `Slot<I>`: where a manager of a later layer is plugged in behind a small
// interface. The layer that owns the manager fills the slot at start-up;
// code in core asks it and falls back to the "no manager" answer when it is
// empty. An implementation that is an engine object or component empties
// the slot by itself when the engine destroys it, so a slot never hands out
// a dead manager.
#pragma once

#include <memory>

#include "engine/core/tracked.h"

template <class I>
class Slot {
 public:
  // `impl` must outlive the slot or be engine-tracked (a component): an
  // untracked implementation is the filler's to clear before it dies.
  void Fill(I& impl) {
    impl_ = &impl;
    tracked_ = false;
    token_.reset();
    if (const auto* tracked = dynamic_cast<const engine::Tracked*>(&impl)) {
      tracked_ = true;
      token_ = tracked->Token();
    }
  }
  void Clear() {
    impl_ = nullptr;
    tracked_ = false;
    token_.reset();
  }

  // The implementation, or null when the slot is empty or its tracked
  // implementation has been destroyed.
  I* Get() const {
    if (impl_ == nullptr || (tracked_ && token_.expired())) return nullptr;
    return impl_;
  }
  bool IsFilled() const { return Get() != nullptr; }

 private:
  I* impl_ = nullptr;
  bool tracked_ = false;
  std::weak_ptr<char> token_;
};
