// One moveset event: an enemy chose one of its movesets. Handed to the
// client inside the state snapshot that follows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Raid {

class MovesetSnapshot {
 public:
  MovesetSnapshot Clone() const { return *this; }

  friend bool operator==(const MovesetSnapshot&, const MovesetSnapshot&) = default;

  std::optional<std::string> m_EnemyDefId;
  int32_t m_MovesetIndex = 0;
};

}  // namespace Raid
