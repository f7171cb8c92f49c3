// A lasting twist of a match's rules that a board may carry: a power for
// every character, the last round moved to round 4, a powerful start, or
// items added to the offers ("mech" or "spirit").
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sim/enums.h"

namespace Raid {

class GameplayAlteration {
 public:
  using GameplayAlterationType = Raid::GameplayAlterationType;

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
