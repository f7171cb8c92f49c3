// `ExactComponent<T>`: an object's first component whose type is exactly the
// final type T. It answers as `Object::Get<T>` does (nothing derives from a
// final type) without the cast's walk of each component's class hierarchy,
// for lookups made on every frame.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

template <class T>
T* ExactComponent(const Object& object) {
  static_assert(std::is_final_v<T>, "only a final type is matched by its exact type");
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (typeid(component) == typeid(T)) return static_cast<T*>(&component);
  }
  return nullptr;
}

}  // namespace engine
