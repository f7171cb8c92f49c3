// The main-thread dispatcher: callbacks from other threads (cloud listeners,
// push messages, probes) are posted here and run on the main thread at frame
// step 4, first in first out. An action posted while the queue drains runs
// in the next frame's drain.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

class Journal;

class MainThread {
 public:
  // Thread-safe.
  void Post(std::function<void()> action);
  // Skipped with a journal error when the owner is gone by the drain (or
  // already at the post): a result for a screen that has closed.
  void Post(const RefBase& owner, std::function<void()> action);

  // Frame step 4. An action's exception is journalled and handed to
  // `caught` (the crash reporting's sink); the drain goes on.
  using Caught = std::function<void(std::exception_ptr)>;
  void Drain(Journal& journal, const Caught& caught = {});
  std::size_t Pending() const;

 private:
  struct Item {
    std::function<void()> action;
    std::weak_ptr<char> owner;
    bool owned = false;
  };

  mutable std::mutex mutex_;
  std::vector<Item> queue_;
  std::vector<Item> draining_;
};

}  // namespace engine
