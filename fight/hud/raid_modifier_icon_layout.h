// A raid modifier icon's tree, built in code: the round picture inside its
// side's frame, and the hover tooltip that shows its text as written.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

class RaidModifierIconHandler;

struct RaidModifierIconControls {
  static constexpr const char* kIcon = "Modifier";
  static constexpr const char* kFrame = "Frame";
};

inline constexpr float kRaidModifierIconSide = 84.0f;

// The icon under `parent` at `at`, named `id`.
RaidModifierIconHandler& BuildRaidModifierIcon(engine::Object& parent, const std::string& id, engine::Vec2 at);
// The same tree on a template's root.
void FillRaidModifierIcon(engine::Object& root);

}  // namespace fight
