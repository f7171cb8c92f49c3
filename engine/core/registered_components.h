// A facility's list of the components it drives (enabled animators, audio
// players, colliders...). Removal during a walk leaves a hole that is closed
// after the walk, so components may disable one another from game code run
// by the walk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class RegisteredComponents {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    auto at = std::find(items_.begin(), items_.end(), item);
    if (at == items_.end()) return;
    if (walking_ > 0) {
      *at = nullptr;
      holes_ = true;
    } else {
      items_.erase(at);
    }
  }
  // Items added during the walk wait for the next one.
  template <class F>
  void ForEach(F&& fn) {
    ++walking_;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (items_[i] != nullptr) fn(*items_[i]);
    }
    if (--walking_ == 0 && holes_) {
      std::erase(items_, nullptr);
      holes_ = false;
    }
  }
  // In the order added; holes skipped.
  std::vector<T*> Snapshot() const {
    std::vector<T*> out;
    out.reserve(items_.size());
    for (T* item : items_) {
      if (item != nullptr) out.push_back(item);
    }
    return out;
  }
  std::size_t Size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
  bool holes_ = false;
};

}  // namespace engine
