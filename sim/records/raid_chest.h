// One progress chest of a raid: earned when the raid's damage falls in its
// inclusive range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Raid {

class RaidChest {
 public:
  friend bool operator==(const RaidChest&, const RaidChest&) = default;

  int32_t m_Level = 0;
  int32_t m_MinDamage = 0;
  int32_t m_MaxDamage = 0;
  std::optional<std::string> m_ChestId;
};

}  // namespace Raid
