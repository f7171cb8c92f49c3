// `Component`: the base of everything attached to an object. The engine calls
// its hooks; see Object for how a tree becomes live and how it dies.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/call_arg.h"
#include "engine/core/tracked.h"

namespace engine {

class Engine;
class Object;

class Component : public Tracked {
 public:
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object_; }
  Engine& GetEngine() const;

  bool Enabled() const { return enabled_; }
  // Disabling runs OnDisabled and stops the component's tasks and delayed
  // calls; enabling again runs OnEnabled only.
  void SetEnabled(bool enabled);
  // Enabled, on an object active in its tree, created and not destroyed:
  // what tasks and delayed calls need.
  bool IsActiveAndEnabled() const { return running_; }
  bool IsCreated() const { return created_; }
  bool IsStarted() const { return started_; }
  // The number of its exact type (component_kind.h), or kNoComponentKind
  // for one not made by Object::Add or a copy of such. Named so as not to
  // hide the names components use of their own.
  static constexpr std::uint32_t kNoComponentKind = 0xffffffffu;
  std::uint32_t ComponentKind() const { return componentKind_; }

  // Calls a method registered under `name` on this component. False when
  // none is registered (nothing is journalled here; callers decide).
  bool CallByName(std::string_view name, const CallArg& arg = {});
  bool HasCall(std::string_view name) const;

  // Life-cycle hooks, called by the engine.
  virtual void OnCreate() {}
  virtual void OnEnabled() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnChildrenChanged() {}
  virtual void OnGui() {}
  virtual void OnParticlesStopped() {}
  virtual void OnSelected() {}
  virtual void OnDeselected() {}

 protected:
  Component() = default;
  // What a copy (an instantiation) keeps: the enabled flag and the
  // registered calls; the life-cycle state starts afresh.
  Component(const Component& other);

  template <class X>
  void RegisterCall(std::string name, void (X::*method)()) {
    AddCall(std::move(name), [method](Component& c, const CallArg&) { (static_cast<X&>(c).*method)(); });
  }
  template <class X>
  void RegisterCall(std::string name, void (X::*method)(float)) {
    AddCall(std::move(name), [method](Component& c, const CallArg& a) {
      const float* f = std::get_if<float>(&a);
      (static_cast<X&>(c).*method)(f != nullptr ? *f : 0.0f);
    });
  }
  template <class X>
  void RegisterCall(std::string name, void (X::*method)(const std::string&)) {
    AddCall(std::move(name), [method](Component& c, const CallArg& a) {
      const std::string* s = std::get_if<std::string>(&a);
      (static_cast<X&>(c).*method)(s != nullptr ? *s : std::string());
    });
  }
  template <class X>
  void RegisterCall(std::string name, void (X::*method)(Object*)) {
    AddCall(std::move(name), [method](Component& c, const CallArg& a) {
      Object* const* o = std::get_if<Object*>(&a);
      (static_cast<X&>(c).*method)(o != nullptr ? *o : nullptr);
    });
  }

 private:
  friend class Object;
  friend class Engine;
  friend class TaskScheduler;

  using CallFn = std::function<void(Component&, const CallArg&)>;
  struct NamedCall {
    std::string name;
    CallFn fn;
  };
  void AddCall(std::string name, CallFn fn);

  static constexpr std::uint32_t kNoSlot = 0xffffffffu;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool removing_ = false;
  bool wantsUpdate_ = false;
  bool wantsLateUpdate_ = false;
  bool wantsGui_ = false;
  std::uint32_t updateSlot_ = kNoSlot;
  std::uint32_t lateUpdateSlot_ = kNoSlot;
  std::uint32_t guiSlot_ = kNoSlot;
  std::uint32_t taskCount_ = 0;
  std::uint32_t componentKind_ = kNoComponentKind;
  std::vector<NamedCall> calls_;
};

}  // namespace engine
