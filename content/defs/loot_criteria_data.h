// `LootCriteriaData`: when a skill card or a hero variant can drop from
// chests: its editions, the season, whether it is a battle pass card and
// the rating a player needs.
#pragma once

#include <cstdint>
#include <vector>

#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class LootCriteriaData {
 public:
  // The rating steps; each value is the rating itself.
  enum class EloThreshold : int32_t {
    ELO_0 = 0,
    ELO_250 = 250,
    ELO_300 = 300,
    ELO_600 = 600,
    ELO_900 = 900,
    ELO_1200 = 1200,
    ELO_1500 = 1500,
    ELO_1800 = 1800,
  };

  std::vector<Raid::Edition> m_Editions;
  int32_t m_Season = 0;
  bool m_Battlepass = false;
  EloThreshold m_ELONeeded = EloThreshold::ELO_0;
};
CONTENT_JSON_DECLARE(LootCriteriaData)
