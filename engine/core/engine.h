// `Engine`: one headless engine. It owns the scenes and their objects, the
// frame loop with its eleven steps (frame_step.h), time, the wall clock, the
// random source, tasks, delayed calls, preferences, the dispatcher, the
// completion queue and the journal. Game code runs on the thread that made
// it; debug builds check that, and every build refuses object calls made on
// the simulated worker context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/completion_queue.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/device_profile.h"
#include "engine/core/engine_random.h"
#include "engine/core/frame_step.h"
#include "engine/core/journal.h"
#include "engine/core/main_thread.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/task_scheduler.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"

namespace engine {

struct EngineConfig {
  // Where prefs.json lives; empty keeps preferences in memory only.
  std::string prefsFolder;
  std::uint32_t randomSeed = 1;
  WallClock::Source clock = WallClock::Source::Fake;
  std::int64_t utcNowMs = 1767225600000;  // 2026-01-01 00:00 UTC, fake clock only
  std::int64_t localOffsetMs = 0;         // fake clock only
  ScreenInfo screen{};
  DeviceProfile device{};
};

class RefRemap;

class Engine {
 public:
  using PassId = std::uint64_t;

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The newest engine still alive that this thread made, else the newest
  // of any thread (for code without an object at hand, such as other
  // threads posting to the dispatcher); null when none is.
  static Engine* Current();

  // --- Objects -----------------------------------------------------------
  // A new active object under `parent`, else a root of the active scene.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // A root of the template store: it never becomes live; instantiate it.
  Object& CreateTemplate(std::string name);
  // Deep-copies a tree with its components' field values; the copy's root is
  // named as the original followed by "(Clone)". Handles between members of
  // the tree point at the copies. Under `parent` (else a root of
  // the active scene), keeping the original's local pose, or its world pose
  // when asked.
  Object& Instantiate(const Object& original, Object* parent = nullptr, bool keepWorldPose = false);
  // At the end of the frame. A second destroy is harmless.
  void Destroy(Object& object);
  // After `seconds` scaled seconds, in the first frame at or after then.
  void Destroy(Object& object, float seconds);
  void CancelTimedDestroy(Object& object);
  // At once; for tools. Inside a life-cycle call or a task step it waits for
  // the end of the frame instead (a warning says so).
  void DestroyNow(Object& object);
  // Destroys what a handle points at; a handle to a destroyed object is a
  // journal error.
  void Destroy(const Ref<Object>& handle);
  // Moves a root object to the persistent scene.
  void MarkPersistent(Object& object);

  // The first component of type T on an active object in the loaded scenes,
  // in load order then pre-order (the persistent scene last).
  template <class T>
  T* FindFirst() const {
    return dynamic_cast<T*>(FindFirstMatching(&detail::IsA<T>));
  }
  // Every such component, in the same order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<Component*> found;
    CollectMatching(&detail::IsA<T>, found);
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (Component* c : found) typed.push_back(dynamic_cast<T*>(c));
    return typed;
  }
  // The first active object with this tag or name, in the same order.
  Object* FindByTag(std::string_view tag) const;
  Object* FindByName(std::string_view name) const;

  // --- Tasks and delayed calls ---------------------------------------------
  TaskHandle StartTask(Component& owner, Task task);
  void StopTask(const TaskHandle& handle);
  void StopAllTasks(Component& owner);
  // Calls the method registered under `name` after `seconds` scaled seconds.
  // Refused (journal error) on an inactive component or an unknown name.
  void Invoke(Component& component, std::string name, float seconds);
  void CancelInvokes(Component& component);

  // --- Frame loop ----------------------------------------------------------
  // Runs one frame of the given real duration. False once Quit was asked
  // (the frame that asked still finishes).
  bool Frame(std::int64_t unscaledDeltaUs);
  // A pass run at the given step of every frame, in the order added (see
  // frame_step.h for where inside a step passes run).
  PassId AddPass(FrameStep step, std::string name, std::function<void()> pass);
  void RemovePass(PassId id);
  void SetTimeScale(float scale) { time_.SetTimeScale(scale); }
  // Calls OnFocus on every active, enabled component.
  void SendFocus(bool focused);
  void Quit(int code);
  bool QuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }

  // --- Facilities ----------------------------------------------------------
  Journal& GetJournal() { return journal_; }
  const Time& GetTime() const { return time_; }
  WallClock& GetClock() { return clock_; }
  EngineRandom& GetRandom() { return random_; }
  Prefs& GetPrefs() { return prefs_; }
  MainThread& GetDispatcher() { return dispatcher_; }
  CompletionQueue& GetCompletions() { return completions_; }
  // Schedules a completion `frames` frames from now (at least one).
  CompletionQueue::Id ScheduleCompletion(int frames, std::function<void()> action);
  Scenes& GetScenes() { return scenes_; }
  Templates& GetTemplates() { return templates_; }
  TaskScheduler& GetTasks() { return tasks_; }
  const ScreenInfo& GetScreen() const { return screen_; }
  void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
  const DeviceProfile& GetDevice() const { return device_; }
  void SetDevice(const DeviceProfile& device) { device_ = device; }

  // A facility of a later layer (assets, canvas, audio...) that lives as
  // long as this engine: made from the engine on first use, ended after the
  // objects at shutdown (in reverse order of making). T is constructible
  // from Engine&.
  template <class T>
  T& Facility();

  // The configuration of the client executable: the system clock, a
  // clock-seeded random source and preferences in the user's data folder.
  static EngineConfig ClientConfig();

  // False, with a journal error naming the operation, on the simulated
  // worker context or (debug builds) off the main thread.
  bool CheckMainThread(const char* operation);
  // Inside a life-cycle call, a task step or a pass.
  bool InGameCode() const { return hookDepth_ > 0; }
  // Runs game code of a component (a hook, a call by name, an event other
  // layers raise); an exception from it is journalled, never let through.
  template <class F>
  void CallHook(Component& c, const char* hook, F&& fn);

 private:
  friend class Object;
  friend class Component;
  friend class Scene;
  friend class Scenes;
  friend class TaskScheduler;
  friend class DelayedCalls;

  struct Pass {
    PassId id;
    std::string name;
    std::function<void()> fn;
  };
  struct UpdateList {
    std::vector<Component*> items;
    bool dirty = false;
  };

  // Life cycle.
  void RefreshTree(Object& root);
  void RefreshComponent(Component& component);
  void Register(Component& c);
  void Unregister(Component& c);
  void DestroyTree(Object& object);
  void ReleaseTree(Object& object);
  void RemoveComponentNow(Component& component);
  void ProcessPendingDestroys();
  void DestroyEverything();
  Object& AdoptRoot(std::unique_ptr<Object> object, Scene& scene);
  std::unique_ptr<Object> CloneTree(const Object& original, RefRemap& remap);
  Component* FindFirstMatching(bool (*match)(const Component*)) const;
  void CollectMatching(bool (*match)(const Component*), std::vector<Component*>& out) const;
  Object* FindObject(bool (*match)(const Object&, std::string_view), std::string_view key) const;
  void ReportHookFailure(Component& c, const char* hook, const char* what);

  // Frame steps.
  void RunPasses(FrameStep step);
  void RunStartPass();
  void RunUpdatePass(UpdateList& list, void (Component::*hook)(), const char* name);
  static void CompactList(UpdateList& list, std::uint32_t Component::*slot);

  static std::size_t NextFacilitySlot();
  template <class T>
  static std::size_t FacilitySlot() {
    static const std::size_t slot = NextFacilitySlot();
    return slot;
  }

  EngineConfig config_;
  std::thread::id mainThread_;
  Journal journal_;
  Time time_;
  WallClock clock_;
  EngineRandom random_;
  Prefs prefs_;
  MainThread dispatcher_;
  CompletionQueue completions_;
  DelayedCalls delayed_;
  ScreenInfo screen_;
  DeviceProfile device_;
  Scenes scenes_;
  Templates templates_;
  TaskScheduler tasks_;

  UpdateList updaters_;
  UpdateList lateUpdaters_;
  UpdateList guiUpdaters_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Object>> pendingDestroys_;
  std::vector<Ref<Object>> destroying_;
  std::vector<Ref<Component>> pendingRemovals_;
  std::vector<Pass> passes_[kFrameStepCount];
  PassId nextPassId_ = 1;
  int hookDepth_ = 0;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  std::vector<std::shared_ptr<void>> facilities_;  // by slot
  std::vector<std::size_t> facilityOrder_;
};

template <class T>
T& Engine::Facility() {
  const std::size_t slot = FacilitySlot<T>();
  if (slot >= facilities_.size()) facilities_.resize(slot + 1);
  if (!facilities_[slot]) {
    facilities_[slot] = std::make_shared<T>(*this);
    facilityOrder_.push_back(slot);
  }
  return *static_cast<T*>(facilities_[slot].get());
}

template <class F>
void Engine::CallHook(Component& c, const char* hook, F&& fn) {
  ++hookDepth_;
  try {
    fn();
  } catch (const std::exception& e) {
    ReportHookFailure(c, hook, e.what());
  } catch (...) {
    ReportHookFailure(c, hook, "unknown exception");
  }
  --hookDepth_;
}

// The calls game code makes, on the engine of the component or object.
inline TaskHandle StartTask(Component& owner, Task task) { return owner.GetEngine().StartTask(owner, std::move(task)); }
inline void StopTask(Component& owner, const TaskHandle& handle) { owner.GetEngine().StopTask(handle); }
inline void StopAllTasks(Component& owner) { owner.GetEngine().StopAllTasks(owner); }
inline void Invoke(Component& component, std::string name, float seconds) {
  component.GetEngine().Invoke(component, std::move(name), seconds);
}
inline void CancelInvokes(Component& component) { component.GetEngine().CancelInvokes(component); }
inline void Destroy(Object& object) { object.GetEngine().Destroy(object); }
inline void Destroy(Object& object, float seconds) { object.GetEngine().Destroy(object, seconds); }
inline Object& Instantiate(const Object& original, Object* parent = nullptr, bool keepWorldPose = false) {
  return original.GetEngine().Instantiate(original, parent, keepWorldPose);
}

}  // namespace engine
