// `ValueEvent<T>`: a widget's changed event. Code listeners get the new
// value; calls set by scene builders name a method of a component that gets
// it as its argument (a float for numbers and flags, a string for text).
// Listeners added during an invoke wait for the next one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/call_arg.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"

namespace engine {

template <class T>
class ValueEvent {
 public:
  using Listener = std::function<void(const T&)>;

  void AddListener(Listener listener) { listeners_.push_back(std::make_shared<Listener>(std::move(listener))); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }
  // A call of `name` on `target` with the value.
  void AddCall(Component& target, std::string name) { calls_.push_back(Call{Ref<Component>(target), std::move(name)}); }
  std::size_t CallCount() const { return calls_.size(); }

  void Invoke(const T& value) const {
    const std::vector<Call> calls = calls_;
    for (const Call& call : calls) {
      Component* c = call.target.Get();
      if (c == nullptr) continue;
      if (!c->CallByName(call.name, ToArg(value))) {
        c->GetEngine().GetJournal().Warning(
            "ui.events", "No receiver for call '" + call.name + "' on '" + c->GetObject().Name() + "'");
      }
    }
    const auto listeners = listeners_;
    for (const auto& listener : listeners) (*listener)(value);
  }

 private:
  struct Call {
    Ref<Component> target;
    std::string name;
  };

  static CallArg ToArg(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_arithmetic_v<T>) {
      return static_cast<float>(value);
    } else {
      return std::monostate{};
    }
  }

  std::vector<Call> calls_;
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
