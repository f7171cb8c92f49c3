// Component kinds: a dense number per component type, given when an object
// makes a component of that type (and kept by its copies), so that "is this
// component a T" is answered once per type and then read from a table of T,
// instead of a cast that walks the class hierarchy of every component a
// search passes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/core/component.h"

namespace engine::detail {

// Kinds beyond the table's size are answered by the cast each time.
inline constexpr std::uint32_t kTabledKinds = 4096;

std::uint32_t NextComponentKind();

template <class T>
std::uint32_t KindOf() {
  static const std::uint32_t kind = NextComponentKind();
  return kind;
}

// Whether the component is a T (dynamic_cast succeeds), which its exact
// type alone decides.
template <class T>
bool IsA(const Component* c) {
  const std::uint32_t kind = c->ComponentKind();
  if (kind >= kTabledKinds) return dynamic_cast<const T*>(c) != nullptr;
  // 0: not asked yet, 1: no, 2: yes. Any thread may fill it: every filler
  // writes the same answer.
  static std::array<std::atomic<std::uint8_t>, kTabledKinds> answers{};
  std::uint8_t answer = answers[kind].load(std::memory_order_relaxed);
  if (answer == 0) {
    answer = dynamic_cast<const T*>(c) != nullptr ? 2 : 1;
    answers[kind].store(answer, std::memory_order_relaxed);
  }
  return answer == 2;
}

}  // namespace engine::detail
