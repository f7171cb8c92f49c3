/*
 * Runs the engine's frame and guards its entry points. Frame advances time and then goes through
 * the numbered steps in a fixed order, mixing registered passes with component hooks, tasks,
 * delayed calls and completions. Hooks and passes may change the very lists being run, so removal
 * leaves holes that are closed later, and additions are either picked up by index or left for the
 * next frame. A process-wide list of live engines, guarded by a mutex, lets Current find the
 * engine belonging to the calling thread.
 */
#include "engine/core/engine.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/caught_exceptions.h"
#include "engine/core/worker_context.h"

namespace engine {

namespace {

// Live engines, oldest first, each with the thread that made it.
struct LiveEngine {
  Engine* engine;
  std::thread::id thread;
};
std::mutex liveMutex;
// A function-local static is built on first use, so it doesn't depend on the order in which other
// statics are initialised. Callers hold liveMutex while they use the returned list.
std::vector<LiveEngine>& LiveEngines() {
  static std::vector<LiveEngine> live;
  return live;
}

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      mainThread_(std::this_thread::get_id()),
      clock_(config_.clock),
      random_(config_.randomSeed),
      prefs_(journal_, config_.prefsFolder, [this](const char* operation) { return CheckMainThread(operation); }),
      screen_(config_.screen),
      device_(config_.device),
      scenes_(*this),
      templates_(*this),
      tasks_(*this) {
  // Only the fake clock takes its start time and offset from the config.
  if (config_.clock == WallClock::Source::Fake) {
    clock_.SetUtcNowMs(config_.utcNowMs);
    clock_.SetLocalOffsetMs(config_.localOffsetMs);
  }
  updaters_.items.reserve(1024);
  std::lock_guard lock(liveMutex);
  LiveEngines().push_back({this, std::this_thread::get_id()});
}

// The order matters: objects go first, while the facilities their hooks may use still exist.
// Facilities then go in reverse of facilityOrder_, so a later one can still reach an earlier one.
// The engine leaves the live list last and can be found through Current until then.
Engine::~Engine() {
  DestroyEverything();
  for (auto it = facilityOrder_.rbegin(); it != facilityOrder_.rend(); ++it) facilities_[*it].reset();
  std::lock_guard lock(liveMutex);
  std::erase_if(LiveEngines(), [this](const LiveEngine& live) { return live.engine == this; });
}

// Prefers the newest engine made by the calling thread. A thread that made none gets the newest of
// all, and null comes back only when no engine is live.
Engine* Engine::Current() {
  std::lock_guard lock(liveMutex);
  const std::vector<LiveEngine>& live = LiveEngines();
  // An engine another thread makes meanwhile (a helper harness of a
  // server thread, say) never becomes the current one of this thread.
  const std::thread::id self = std::this_thread::get_id();
  for (auto it = live.rbegin(); it != live.rend(); ++it) {
    if (it->thread == self) return it->engine;
  }
  return live.empty() ? nullptr : live.back().engine;
}

std::size_t Engine::NextFacilitySlot() {
  // One counter for the whole process, so a slot number means the same in every engine.
  static std::atomic<std::size_t> next{0};
  return next++;
}

EngineConfig Engine::ClientConfig() {
  EngineConfig config;
  config.prefsFolder = Prefs::DefaultFolder();
  config.clock = WallClock::Source::System;
  // Mixes the ticks of two clocks and keeps the low 32 bits, so that runs get differing seeds.
  config.randomSeed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                 std::chrono::system_clock::now().time_since_epoch().count());
  return config;
}

// The worker context is checked in every build, the thread id only in builds without NDEBUG. On
// false the error is already journalled, and callers just give up the operation.
bool Engine::CheckMainThread(const char* operation) {
  if (WorkerContext::Active()) {
    journal_.Error("thread",
                   std::string(operation) + " called on a worker context: hand the result to the main thread first");
    return false;
  }
#ifndef NDEBUG
  if (std::this_thread::get_id() != mainThread_) {
    journal_.Error("thread", std::string(operation) + " called off the main thread");
    return false;
  }
#endif
  return true;
}

// Must be called from within a catch block, since std::current_exception returns null outside one
// and the sink would get nothing.
void Engine::ReportHookFailure(Component& c, const char* hook, const char* what) {
  const std::string where = c.object_ != nullptr ? c.object_->Name() : std::string("?");
  journal_.Error("engine", std::string(hook) + " failed on '" + where + "': " + what);
  // Called inside the handler: the exception being handled is the hook's.
  Facility<CaughtExceptions>().Pass(std::current_exception());
}

// --- Tasks and delayed calls -------------------------------------------------

TaskHandle Engine::StartTask(Component& owner, Task task) { return tasks_.Start(owner, std::move(task)); }

void Engine::StopTask(const TaskHandle& handle) {
  if (CheckMainThread("StopTask")) tasks_.Stop(handle);
}

void Engine::StopAllTasks(Component& owner) {
  if (CheckMainThread("StopAllTasks")) tasks_.StopAll(owner);
}

// Refuses a call that could not run, at the moment it is asked for, so the error points at the
// caller and not at a later frame. A negative delay counts as 0, which makes the call due at the
// current time: it runs in this frame if the delayed step is still to come, otherwise in the next.
void Engine::Invoke(Component& component, std::string name, float seconds) {
  if (!CheckMainThread("Invoke")) return;
  const std::string where = component.object_ != nullptr ? component.object_->Name() : std::string("?");
  if (!component.running_) {
    journal_.Error("engine", "Invoke of '" + name + "' refused: '" + where + "' is inactive or disabled");
    return;
  }
  if (!component.HasCall(name)) {
    journal_.Error("engine", "Invoke of '" + name + "' refused: nothing registered under that name on '" + where + "'");
    return;
  }
  const std::int64_t delay = SecondsToMicros(static_cast<double>(seconds));
  delayed_.Invoke(component, std::move(name), time_.ElapsedUs() + (delay > 0 ? delay : 0));
}

void Engine::CancelInvokes(Component& component) {
  if (CheckMainThread("CancelInvokes")) delayed_.CancelInvokes(component);
}

// --- Frame loop --------------------------------------------------------------

Engine::PassId Engine::AddPass(FrameStep step, std::string name, std::function<void()> pass) {
  const PassId id = nextPassId_++;
  passes_[static_cast<int>(step)].push_back(Pass{id, std::move(name), std::move(pass)});
  return id;
}

void Engine::RemovePass(PassId id) {
  for (auto& list : passes_) {
    for (auto& p : list) {
      // Emptied, not erased: the step may be running its passes now.
      if (p.id == id) p.fn = nullptr;
    }
  }
}

void Engine::RunPasses(FrameStep step) {
  auto& list = passes_[static_cast<int>(step)];
  bool removed = false;
  // The size is read anew each round, so a pass added to this step by a running pass still runs in
  // the same frame.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].fn) {
      removed = true;
      continue;
    }
    ++hookDepth_;
    try {
      // A copy: the pass may add passes and move the list.
      auto fn = list[i].fn;
      fn();
    } catch (const std::exception& e) {
      journal_.Error("engine", "Pass '" + list[i].name + "' failed: " + e.what());
      Facility<CaughtExceptions>().Pass(std::current_exception());
    }
    --hookDepth_;
  }
  // Emptied passes are erased only after the loop, when no index into the list is in use.
  if (removed) std::erase_if(list, [](const Pass& p) { return !p.fn; });
}

void Engine::RunStartPass() {
  // Components queued by an OnStart land in the other, empty list and start in the next frame, so
  // this loop's list doesn't change under it.
  starting_.swap(startQueue_);
  for (auto& ref : starting_) {
    Component* c = ref.Get();
    if (c == nullptr) continue;
    c->startQueued_ = false;
    // A component that stopped running after it was queued isn't started here. Setting started_
    // before the hook means that a throwing OnStart isn't tried again.
    if (c->running_ && !c->started_) {
      c->started_ = true;
      CallHook(*c, "OnStart", [c] { c->OnStart(); });
    }
  }
  starting_.clear();
}

void Engine::RunUpdatePass(UpdateList& list, void (Component::*hook)(), const char* name) {
  // The count is fixed up front, so components that join during the pass wait for the next frame.
  // Access goes by index because such additions may move the storage.
  const std::size_t count = list.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list.items[i];
    if (c != nullptr && c->running_ && c->started_) CallHook(*c, name, [c, hook] { (c->*hook)(); });
  }
}

// Closes the holes while keeping the order, and rewrites each component's slot to its new index:
// [A, null, B] becomes [A, B], with B's slot going from 2 to 1. Must not run during an update
// pass, which walks the same list by index.
void Engine::CompactList(UpdateList& list, std::uint32_t Component::*slot) {
  if (!list.dirty) return;
  std::size_t kept = 0;
  for (Component* c : list.items) {
    if (c == nullptr) continue;
    c->*slot = static_cast<std::uint32_t>(kept);
    list.items[kept++] = c;
  }
  list.items.resize(kept);
  list.dirty = false;
}

bool Engine::Frame(std::int64_t unscaledDeltaUs) {
  if (quitRequested_) return false;
  if (!CheckMainThread("Engine::Frame")) return false;
  // 1
  time_.BeginFrame(unscaledDeltaUs);
  // Uses the delta as time_ holds it after BeginFrame, not the raw argument, so the wall clock
  // keeps pace with the engine's time.
  clock_.Advance(time_.UnscaledDeltaUs());
  journal_.SetFrame(time_.FrameCount());
  RunPasses(FrameStep::Clock);
  // 2
  while (time_.NextFixedStep()) {
    RunPasses(FrameStep::Fixed);
    tasks_.RunFixedStep();
  }
  // 3
  RunPasses(FrameStep::Input);
  // 4
  {
    const auto caught = [this](std::exception_ptr error) { Facility<CaughtExceptions>().Pass(std::move(error)); };
    dispatcher_.Drain(journal_, caught);
    completions_.RunDue(time_.FrameCount(), journal_, caught);
  }
  RunPasses(FrameStep::Completions);
  // 5
  RunStartPass();
  // Comes after the start pass, so a component started in this frame can get its first OnUpdate in
  // the same frame.
  RunUpdatePass(updaters_, &Component::OnUpdate, "OnUpdate");
  RunPasses(FrameStep::Update);
  // 6
  tasks_.RunPass();
  RunPasses(FrameStep::Tasks);
  // 7
  delayed_.RunDue(*this, time_.ElapsedUs());
  RunPasses(FrameStep::Delayed);
  // 8
  RunPasses(FrameStep::Animation);
  // 9
  RunUpdatePass(lateUpdaters_, &Component::OnLateUpdate, "OnLateUpdate");
  RunPasses(FrameStep::LateUpdate);
  // 10
  RunPasses(FrameStep::Render);
  RunUpdatePass(guiUpdaters_, &Component::OnGui, "OnGui");
  // 11
  RunPasses(FrameStep::EndOfFrame);
  tasks_.RunEndOfFrame();
  // Destroys and compaction close the frame, once its update passes are over and no longer index
  // the lists.
  ProcessPendingDestroys();
  tasks_.Compact();
  CompactList(updaters_, &Component::updateSlot_);
  CompactList(lateUpdaters_, &Component::lateUpdateSlot_);
  CompactList(guiUpdaters_, &Component::guiSlot_);
  // A Quit during the frame doesn't cut it short: the remaining steps run, false is returned here,
  // and later calls return at once.
  return !quitRequested_;
}

void Engine::Quit(int code) {
  journal_.Info("engine", "Quit", {{"code", std::to_string(code)}});
  quitRequested_ = true;
  exitCode_ = code;
}

CompletionQueue::Id Engine::ScheduleCompletion(int frames, std::function<void()> action) {
  // Counted from the current frame, with a minimum of one, so the action doesn't run in the frame
  // that schedules it.
  return completions_.Schedule(time_.FrameCount(), frames, std::move(action));
}

}  // namespace engine
