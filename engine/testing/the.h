// `The(x)`: a test's way to reach an object it needs, through a pointer or
// a handle: the object, or a thrown `std::logic_error` naming what was
// missing (the test fails there instead of crashing on a null pointer).
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/tracked.h"

namespace engine::testing {

template <class T>
T& The(T* pointer, const char* what = "an object") {
  if (pointer == nullptr) throw std::logic_error(std::string("missing: ") + what);
  return *pointer;
}

template <class T>
T& The(const Ref<T>& ref, const char* what = "a control") {
  return The(ref.Get(), what);
}

}  // namespace engine::testing
