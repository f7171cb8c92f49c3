/*
 * Runs coroutine tasks as records kept in start order. Start resumes a task once inside the call;
 * its waits then go through SetWait or SetPoll, which note on the record what it waits for and
 * which coroutine to resume. The three passes share ResumeWhere, which hands due records to
 * Resume, and Retire is the one place where a record is marked finished. Every pass takes a new
 * stamp, and a wait resumes only in a pass whose stamp is higher than its own.
 */
#include "engine/core/task_scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/caught_exceptions.h"
#include "engine/core/engine.h"

namespace engine {

bool TaskHandle::IsRunning() const {
  const auto record = record_.lock();
  return record != nullptr && !record->finished;
}

namespace detail {

std::int64_t ToMicros(float seconds) { return SecondsToMicros(static_cast<double>(seconds)); }

namespace {

TaskRecord* Begin(Task::Handle h, WaitKind kind) {
  TaskRecord* r = h.promise().record;
  if (r == nullptr) return nullptr;  // never started: it stays suspended until its owner drops it
  const Time& time = r->engine->GetTime();
  // With nested tasks h is the inner coroutine, so the next resume continues there and not at the
  // top.
  r->current = h;
  r->wait = kind;
  r->frame = time.FrameCount();
  r->stamp = r->engine->GetTasks().Stamp();
  r->poll = nullptr;
  r->pollContext = nullptr;
  return r;
}

}  // namespace

void SetWait(Task::Handle h, WaitKind kind, std::int64_t micros) {
  TaskRecord* r = Begin(h, kind);
  if (r == nullptr) return;
  const Time& time = r->engine->GetTime();
  // A zero or negative wait falls due at once, but RunPass still asks for a later frame.
  const std::int64_t amount = micros > 0 ? micros : 0;
  if (kind == WaitKind::ScaledTime) r->due = time.ElapsedUs() + amount;
  if (kind == WaitKind::RealTime) r->due = time.RealUs() + amount;
}

void SetPoll(Task::Handle h, bool (*poll)(void*), void* context) {
  TaskRecord* r = Begin(h, WaitKind::Poll);
  if (r == nullptr) return;
  r->poll = poll;
  r->pollContext = context;
}

}  // namespace detail

TaskScheduler::TaskScheduler(Engine& engine) : engine_(engine) { records_.reserve(256); }

TaskScheduler::~TaskScheduler() { StopEverything(); }

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
  if (!engine_.CheckMainThread("StartTask")) return {};
  const std::string where = owner.object_ != nullptr ? owner.object_->Name() : std::string("?");
  if (!task.Valid()) {
    engine_.GetJournal().Error("tasks", "StartTask on '" + where + "' refused: the task is empty");
    return {};
  }
  // On refusal the parameter's destructor drops the suspended coroutine, so none of its body runs.
  if (!owner.running_) {
    engine_.GetJournal().Error("tasks", "StartTask refused: '" + where + "' is inactive or disabled");
    return {};
  }
  auto record = std::make_shared<TaskRecord>();
  record->engine = &engine_;
  record->owner = &owner;
  record->top = task.Release();
  record->current = record->top;
  record->top.promise().record = record.get();
  record->stamp = stamp_;
  ++owner.taskCount_;
  // Stored before the first step, so tasks which that step starts come later in the order.
  records_.push_back(record);
  TaskHandle handle(record);
  Resume(record);
  return handle;
}

// The caller holds its own shared pointer, so the record outlives the step whatever that does to
// records_.
void TaskScheduler::Resume(const std::shared_ptr<TaskRecord>& keep) {
  TaskRecord& r = *keep;
  r.wait = WaitKind::None;
  r.poll = nullptr;
  r.running = true;
  ++engine_.hookDepth_;
  r.current.resume();
  --engine_.hookDepth_;
  r.running = false;
  // A stop asked for during the step was only noted; it takes effect here, once the coroutine is
  // suspended and may be destroyed.
  if (r.top.done() || r.stopRequested) Retire(r);
}

void TaskScheduler::Retire(TaskRecord& r) {
  if (r.finished) return;
  // Set first, so a stop issued by a destructor below returns at once.
  r.finished = true;
  if (r.top) {
    // The error lives in the coroutine's promise, so it is reported before the frame is destroyed.
    if (r.top.done() && r.top.promise().error) {
      std::string message;
      for (const auto& m : ExceptionMessages(r.top.promise().error)) message += (message.empty() ? "" : ": ") + m;
      const std::string where = r.owner != nullptr ? r.owner->GetObject().Name() : std::string("?");
      engine_.GetJournal().Error("tasks", "Task on '" + where + "' failed: " + message);
      engine_.Facility<CaughtExceptions>().Pass(r.top.promise().error);
    }
    // Only the destructors of the coroutines' locals run here.
    Task::Handle top = std::exchange(r.top, {});
    // Nested frames go too, as each is owned by the awaiter in its caller's frame; current would
    // then dangle and is cleared below.
    top.destroy();
  }
  r.current = {};
  r.wait = WaitKind::None;
  r.poll = nullptr;
  if (r.owner != nullptr) {
    --r.owner->taskCount_;
    r.owner = nullptr;
  }
}

void TaskScheduler::StopRecord(TaskRecord& r) {
  if (r.finished) return;
  // A coroutine must not be destroyed while it executes, so Resume finishes the job.
  if (r.running) {
    r.stopRequested = true;
    return;
  }
  Retire(r);
}

void TaskScheduler::Stop(const TaskHandle& handle) {
  if (const auto record = handle.record_.lock()) StopRecord(*record);
}

void TaskScheduler::StopAll(Component& owner) {
  // Indexed, because destructors run by a stop may start tasks and so reallocate records_.
  for (std::size_t i = 0; i < records_.size() && owner.taskCount_ > 0; ++i) {
    TaskRecord& r = *records_[i];
    if (r.owner == &owner) StopRecord(r);
  }
}

void TaskScheduler::StopEverything() {
  for (std::size_t i = 0; i < records_.size(); ++i) StopRecord(*records_[i]);
  records_.clear();
}

template <class Ready>
void TaskScheduler::ResumeWhere(Ready ready) {
  const std::uint64_t pass = ++stamp_;
  // Tasks started during the pass ran their first step already; they wait
  // for the next pass.
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TaskRecord& r = *records_[i];
    // A wait begun during pass 5 has stamp 5 and is skipped there; pass 6 is the first to consider
    // it.
    if (r.finished || r.running || r.stamp >= pass || r.wait == WaitKind::None) continue;
    bool due = false;
    try {
      due = ready(r);
    } catch (const std::exception& e) {
      engine_.GetJournal().Error("tasks", std::string("A task's wait condition failed: ") + e.what());
      StopRecord(r);
      continue;
    }
    if (due) {
      const std::shared_ptr<TaskRecord> keep = records_[i];
      Resume(keep);
    }
  }
}

void TaskScheduler::RunPass() {
  const Time& time = engine_.GetTime();
  const std::int64_t frame = time.FrameCount();
  const std::int64_t scaled = time.ElapsedUs();
  const std::int64_t real = time.RealUs();
  ResumeWhere([&](TaskRecord& r) {
    switch (r.wait) {
      case WaitKind::NextFrame:
        // The frame test holds a wait begun earlier in this same frame, which the stamp alone
        // would let through.
        return frame > r.frame;
      case WaitKind::ScaledTime:
        return frame > r.frame && scaled >= r.due;
      case WaitKind::RealTime:
        return frame > r.frame && real >= r.due;
      case WaitKind::Poll:
        return r.poll(r.pollContext);
      default:
        return false;
    }
  });
}

void TaskScheduler::RunFixedStep() {
  ResumeWhere([](TaskRecord& r) { return r.wait == WaitKind::FixedStep; });
}

void TaskScheduler::RunEndOfFrame() {
  ResumeWhere([](TaskRecord& r) { return r.wait == WaitKind::EndOfFrame; });
}

// Kept apart from the passes, because erasing would shift the indices they walk.
void TaskScheduler::Compact() {
  std::erase_if(records_, [](const std::shared_ptr<TaskRecord>& r) { return r->finished; });
}

std::size_t TaskScheduler::LiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->finished; }));
}

}  // namespace engine
