// The mana bar's tree, built in code: the label of the maximum and the row
// of bubbles between its leading and trailing elements (twelve authored
// bubbles), with the template new bubbles are made from.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

class ManaBarHandler;
struct ManaBarServices;

struct ManaBarControls {
  static constexpr const char* kRoot = "ManaBar";
  static constexpr const char* kContent = "Bubbles";
  static constexpr const char* kLeading = "Leading";
  static constexpr const char* kTrailing = "Trailing";
  static constexpr const char* kBubble = "Bubble";  // followed by its authored position from 1
  static constexpr const char* kMaxText = "MaxMana";
  static constexpr const char* kBubbleTemplate = "Fight/ManaBubble";
};

// The bar under `parent` at `at`, its handler handed `services`.
ManaBarHandler& BuildManaBar(engine::Object& parent, engine::Vec2 at, const ManaBarServices& services);
// The bar on `root` (a template's root), which gets its handler.
ManaBarHandler& FillManaBar(engine::Object& root, const ManaBarServices& services);
// One bubble on a template's root.
void FillManaBubble(engine::Object& root);

}  // namespace fight
