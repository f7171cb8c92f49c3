// `MovesetData`: a scripted group of skills an enemy plays together, with
// the rules of when the simulator may pick it. Skills are named by their
// ids; the dialogue shown when it is used by its address.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class MovesetData {
 public:
  // Editor column widths.
  static constexpr float CONFIGURATION_WIDTH = 200.0f;
  static constexpr float FILTERS_WIDTH = 150.0f;
  static constexpr float MISC_WIDTH = 75.0f;

  friend bool operator==(const MovesetData&, const MovesetData&) = default;

  std::vector<std::string> m_Skills;
  // Stored; the mana cost used is the sum of the skills' costs.
  int32_t m_ManaCost = 0;
  int32_t m_Cooldown = 0;
  bool m_Filler = false;
  bool m_GoesFirst = false;
  bool m_Priority = false;
  bool m_StartInCooldown = false;
  bool m_DisableAfterUse = false;
  // Stored; nothing reads it.
  bool m_RequiresRank = false;
  Raid::League m_RequiredLeague = Raid::League::BRONZE;
  Raid::Division m_RequiredDivision = Raid::Division::NONE;
  bool m_RaidExclusive = false;
  int32_t m_MinimumFloor = 0;
  bool m_EndlessPVEExclusive = false;
  std::string m_Dialogue;
};

CONTENT_JSON_DECLARE(MovesetData)
