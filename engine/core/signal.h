// `Signal`: a designer event. Scene builders set its calls (a target and a
// method name registered there, with an optional argument); code adds plain
// listeners. Invoke runs the calls, then the listeners. A copied signal (an
// instantiated template) points its calls at the copies of their targets.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/call_arg.h"
#include "engine/core/tracked.h"

namespace engine {

class Component;
class Object;

class Signal {
 public:
  // A call to one component.
  void AddCall(Component& target, std::string name, CallArg arg = {});
  // A call to every component of an object that registered the name.
  void AddCall(Object& target, std::string name, CallArg arg = {});
  void AddListener(std::function<void()> listener);
  // Listeners only; the builder's calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t CallCount() const { return calls_.size(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  // A call whose target is destroyed is skipped with a warning; a name its
  // target does not know is a warning too.
  void Invoke() const;

 private:
  struct Call {
    Ref<Component> component;
    Ref<Object> object;
    std::string name;
    CallArg arg;
  };

  std::vector<Call> calls_;
  std::vector<std::shared_ptr<std::function<void()>>> listeners_;
};

}  // namespace engine
