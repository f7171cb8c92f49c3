// A raid modifier icon's tree, built in code: the round picture inside its
// side's frame, and the hover tooltip that shows its text as written.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

struct RaidWidget;
struct RaidWidgetSeats;

class RaidModifierIconHandler;

struct RaidModifierIconControls {
  static constexpr const char* kIcon = "Modifier";
  static constexpr const char* kFrame = "Frame";
  // The raid screen's two icons, by the side whose modifier each shows.
  static constexpr const char* kPlayer = "PlayerModifier";
  static constexpr const char* kEnemy = "EnemyModifier";
};

inline constexpr float kRaidModifierIconSide = 84.0f;

// The icon under `parent` at `at`, named `id`.
RaidModifierIconHandler& BuildRaidModifierIcon(engine::Object& parent, const std::string& id, engine::Vec2 at);
// The same tree on a template's root.
void FillRaidModifierIcon(engine::Object& root);

// The player's modifier and the enemy's, side by side in the modifiers' row.
RaidWidget RaidModifierIconWidget(const RaidWidgetSeats& seats);

}  // namespace fight
