// The simulator's record of one perk: an ITEM perk equips a power on its
// character, a RUNE perk puts a rune on one of its skills.
#pragma once

#include <optional>
#include <string>

#include "sim/records/enums.h"

namespace Raid {

class Perk {
 public:
  using PerkType = Raid::PerkType;

  Perk Clone() const { return *this; }

  friend bool operator==(const Perk&, const Perk&) = default;

  std::optional<std::string> m_Id;
  RarityType m_Rarity = RarityType::STARTER;
  PerkType m_Type = PerkType::ITEM;
  std::optional<std::string> m_PowerDefId;
  std::optional<std::string> m_SkillDefId;
  std::optional<std::string> m_RuneDefId;
  bool m_ShowInRaids = false;
};

}  // namespace Raid
