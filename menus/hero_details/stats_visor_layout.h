// The stats visor's layout: five rows (name, value and, on a comparing
// visor, a comparison container with the candidate's value), and the
// control names the tests read.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

class StatsVisorHandler;

struct StatsVisorControls {
  // The value labels; a comparison's label is "<row>/Compare/Value".
  static constexpr const char* kHealth = "Health";
  static constexpr const char* kAttack = "Attack";
  static constexpr const char* kSupport = "Support";
  static constexpr const char* kCritChance = "CritChance";
  static constexpr const char* kCritDamage = "CritDamage";
  static constexpr const char* kValue = "Value";
  static constexpr const char* kCompare = "Compare";
};

StatsVisorHandler& BuildStatsVisor(engine::Object& parent, const std::string& id, engine::Vec2 at, bool compare);

}  // namespace menus
