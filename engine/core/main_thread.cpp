/*
 * Collects posted actions under a mutex and runs them from Drain on the calling thread. Drain
 * swaps the queue out first and runs the actions without the lock, so an action may itself post
 * without deadlock, and what it posts lands in the next batch.
 */
#include "engine/core/main_thread.h"

#include <exception>

#include "engine/core/journal.h"

namespace engine {

void MainThread::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queue_.push_back(Item{std::move(action), {}, false});
}

void MainThread::Post(const RefBase& owner, std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queue_.push_back(Item{std::move(action), owner.Token(), true});
}

void MainThread::Drain(Journal& journal, const Caught& caught) {
  {
    std::lock_guard lock(mutex_);
    draining_.swap(queue_);
  }
  for (auto& item : draining_) {
    // The flag is needed because an action posted without an owner holds an empty weak_ptr, which
    // also counts as expired and would be dropped.
    if (item.owned && item.owner.expired()) {
      journal.Error("dispatcher", "Posted action dropped: its owner was destroyed");
      continue;
    }
    try {
      item.action();
    } catch (const std::exception& e) {
      journal.Error("dispatcher", std::string("Posted action failed: ") + e.what());
      if (caught) caught(std::current_exception());
    } catch (...) {
      journal.Error("dispatcher", "Posted action failed: unknown exception");
      if (caught) caught(std::current_exception());
    }
  }
  draining_.clear();
}

std::size_t MainThread::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
