// Weak binding of a callback to its owner: `WhileAlive(owner, &Owner::Method)`
// or `WhileAlive(owner, [](Owner& o, args...) {...})` makes a callable that
// forwards its arguments to the action while `owner` lives and does nothing
// once it is destroyed.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/tracked.h"

namespace engine {

template <class Owner, class Action>
auto WhileAlive(Owner& owner, Action action) {
  static_assert(std::is_base_of_v<Tracked, Owner>, "WhileAlive binds to engine objects, components or scenes");
  return [self = Ref<Owner>(&owner), action = std::move(action)](auto&&... args) {
    if (Owner* alive = self.Get()) std::invoke(action, *alive, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
