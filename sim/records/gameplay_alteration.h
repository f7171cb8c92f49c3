// A rule change a board may carry for a whole match: a power on every
// character, a shorter match, a powerful start or extra items. The
// simulator reads it; nothing in the simulator assigns one.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sim/records/enums.h"

namespace Raid {

class GameplayAlteration {
 public:
  GameplayAlteration() = default;
  GameplayAlteration(std::optional<std::string> name, std::optional<std::string> description,
                     GameplayAlterationType type, std::optional<std::string> parameter)
      : m_Name(std::move(name)),
        m_Description(std::move(description)),
        m_Type(type),
        m_Parameter(std::move(parameter)) {}

  std::optional<std::string> m_Name;
  std::optional<std::string> m_Description;
  GameplayAlterationType m_Type = GameplayAlterationType::POWER;
  // A power id for POWER; "mech" or "spirit" for ADD_ITEMS.
  std::optional<std::string> m_Parameter;
};

}  // namespace Raid
