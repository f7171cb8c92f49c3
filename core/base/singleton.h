// `Singleton<T>`: the base of the scene components of which the game keeps one
// live instance, reached from anywhere through `Instance()`. The first one
// created registers itself; one created while it lives destroys its whole
// object. The slot is a weak handle per T, so a destroyed instance (its scene
// unloaded) is never handed out: `Instance()` then looks for one in the
// loaded scenes, and reads none when there is none.
//
//   class MenusManager : public Singleton<MenusManager> { ... };
//
// A subclass with a creation step of its own calls Singleton<T>::OnCreate
// from it.
#pragma once

#include <string>

#include "core/log/game_log.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance, else the first active T in the loaded scenes
  // (which then becomes the registered one); null when there is none.
  static T* Instance() {
    engine::Ref<T>& slot = InstanceSlot();
    if (T* instance = slot.Get()) return instance;
    engine::Engine* engine = engine::Engine::Current();
    T* found = engine != nullptr ? engine->FindFirst<T>() : nullptr;
    slot = engine::Ref<T>(found);
    return found;
  }

  void OnCreate() override {
    engine::Ref<T>& slot = InstanceSlot();
    T* self = static_cast<T*>(this);
    if (T* registered = slot.Get(); registered != nullptr && registered != self) {
      GameUtils::GameLog::Log("[Singleton] >> Destroying: " + GetObject().Name());
      engine::Destroy(GetObject());
      return;
    }
    slot = engine::Ref<T>(self);
  }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = default;

 private:
  static engine::Ref<T>& InstanceSlot() {
    static engine::Ref<T> slot;
    return slot;
  }
};
