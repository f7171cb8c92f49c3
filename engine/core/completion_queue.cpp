/*
 * Keeps actions sorted by due frame and runs those that have come due. RunDue moves the due
 * entries into running_ before it calls any of them, so an action can schedule or cancel others
 * without disturbing the loop.
 */
#include "engine/core/completion_queue.h"

#include <algorithm>
#include <exception>

#include "engine/core/journal.h"

namespace engine {

CompletionQueue::Id CompletionQueue::Schedule(std::int64_t currentFrame, int frames, std::function<void()> action) {
  // With 0 frames asked for in frame 10, the action is due in frame 11.
  const std::int64_t due = currentFrame + std::max(frames, 1);
  const Id id = nextId_++;
  // Ids grow, so an entry goes after every entry due no later than it.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), due,
                             [](std::int64_t d, const Entry& e) { return d < e.dueFrame; });
  entries_.insert(at, Entry{due, id, std::move(action)});
  return id;
}

void CompletionQueue::Cancel(Id id) {
  // Only the action is dropped; the entry stays until its due frame, so Pending still counts it.
  for (auto& e : entries_) {
    if (e.id == id) e.action = nullptr;
  }
  // Covers the batch being run, so one action can cancel a later one of the same frame.
  for (auto& e : running_) {
    if (e.id == id) e.action = nullptr;
  }
}

void CompletionQueue::RunDue(std::int64_t frame, Journal& journal, const Caught& caught) {
  auto end = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.dueFrame > frame; });
  running_.assign(std::make_move_iterator(entries_.begin()), std::make_move_iterator(end));
  entries_.erase(entries_.begin(), end);
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (!running_[i].action) continue;
    // Moved out so that an action cancelling its own id doesn't destroy the callable while it
    // runs.
    auto action = std::move(running_[i].action);
    running_[i].action = nullptr;
    try {
      action();
    } catch (const std::exception& e) {
      journal.Error("engine", std::string("Completion failed: ") + e.what());
      if (caught) caught(std::current_exception());
    } catch (...) {
      journal.Error("engine", "Completion failed: unknown exception");
      if (caught) caught(std::current_exception());
    }
  }
  running_.clear();
}

}  // namespace engine
