// A rune slot: the skill's round picture with the rune's icon on its
// corner, the chance below, and the whole slot a button that opens the
// preview.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

class RuneSlotHandler;
struct RuneSlotServices;

struct RuneSlotControls {
  static constexpr const char* kArt = "Art";
  static constexpr const char* kRune = "Rune";
  static constexpr const char* kChance = "Chance";
  static constexpr const char* kOpen = "Open";
};

RuneSlotHandler& BuildRuneSlot(engine::Object& parent, const std::string& id, engine::Vec2 at,
                               const RuneSlotServices& services);

}  // namespace menus
