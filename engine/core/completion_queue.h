// Completions due in a later frame (HTTP, asset and scene loads, cloud tasks
// and snapshots), run at frame step 4 after the dispatcher, by due frame and
// then in the order they were scheduled. Never inside the scheduling call.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace engine {

class Journal;

class CompletionQueue {
 public:
  using Id = std::uint64_t;

  // Due `frames` frames after `currentFrame` (at least one).
  Id Schedule(std::int64_t currentFrame, int frames, std::function<void()> action);
  // A cancelled completion never runs; unknown or spent ids are ignored.
  void Cancel(Id id);
  // A completion's exception is journalled and handed to `caught` (the
  // crash reporting's sink); the others still run.
  using Caught = std::function<void(std::exception_ptr)>;
  void RunDue(std::int64_t frame, Journal& journal, const Caught& caught = {});
  std::size_t Pending() const { return entries_.size(); }

 private:
  struct Entry {
    std::int64_t dueFrame;
    Id id;
    std::function<void()> action;
  };

  std::vector<Entry> entries_;  // sorted by (dueFrame, id)
  std::vector<Entry> running_;
  Id nextId_ = 1;
};

}  // namespace engine
