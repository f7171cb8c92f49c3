// One loot chest dropped during a match: which chest, and which character
// dropped it. A value: the board, the simulator and each snapshot keep their
// own copies.
#pragma once

#include <optional>
#include <string>

namespace Raid {

struct LootChestDrop {
  friend bool operator==(const LootChestDrop&, const LootChestDrop&) = default;

  std::optional<std::string> m_ChestId;
  std::optional<std::string> m_CharacterId;
};

}  // namespace Raid
