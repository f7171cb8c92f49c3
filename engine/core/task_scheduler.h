// Runs the tasks of one engine: starts them on their owners, resumes them in
// the task pass (in start order), at fixed steps and at the end of the frame,
// and stops them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/task.h"

namespace engine {

class Engine;

struct TaskRecord {
  Engine* engine = nullptr;
  Component* owner = nullptr;
  Task::Handle top;                 // owns the outermost coroutine frame
  std::coroutine_handle<> current;  // the innermost coroutine, to resume
  WaitKind wait = WaitKind::None;
  std::int64_t due = 0;    // microseconds, for timed waits
  std::int64_t frame = 0;  // frame count when the wait began
  std::uint64_t stamp = 0;
  bool (*poll)(void*) = nullptr;
  void* pollContext = nullptr;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

class TaskScheduler {
 public:
  explicit TaskScheduler(Engine& engine);
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Refused (empty handle, journal error) when the owner is not active and
  // enabled. The first step runs inside the call.
  TaskHandle Start(Component& owner, Task task);
  // No effect on a finished task. A task stopping itself ends when its
  // current step suspends.
  void Stop(const TaskHandle& handle);
  void StopAll(Component& owner);
  // Ends every task (engine shutdown).
  void StopEverything();

  void RunPass();        // frame step 6
  void RunFixedStep();   // after each fixed step
  void RunEndOfFrame();  // frame step 11
  // Drops finished records; frame step 11.
  void Compact();

  std::size_t LiveCount() const;
  std::uint64_t Stamp() const { return stamp_; }

 private:
  void Resume(const std::shared_ptr<TaskRecord>& record);
  void Retire(TaskRecord& record);
  void StopRecord(TaskRecord& record);
  template <class Ready>
  void ResumeWhere(Ready ready);

  Engine& engine_;
  std::vector<std::shared_ptr<TaskRecord>> records_;
  std::uint64_t stamp_ = 1;
};

}  // namespace engine
