// `PowerTiersConfiguration`: by player rating, the rarity chances of the
// powers a match offers (per offer) and the chances of power
// modifications. The definition conversion copies both into the
// simulator's game database in list order. Read from the catalogue entry
// of type "PowerTiersConfiguration".
#pragma once

#include <cstdint>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/dictionary_json.h"
#include "sim/records/enums.h"
#include "sim/records/power_tiers.h"

class PowerTiersConfiguration {
 public:
  // Chance per modification type; COUNT is never a key that is read.
  using PowerModificationChances = SerializedDictionary<Raid::ModificationType, int32_t>;

  class ChancesData {
   public:
    // The rating threshold.
    int32_t m_ELO = 0;
    PowerModificationChances m_ModificationChances;
  };

  std::vector<Raid::PowerTiersByElo> m_PowerTiers;
  std::vector<ChancesData> m_ChancesPerElo;
};

CONTENT_JSON_DECLARE(PowerTiersConfiguration::ChancesData)
CONTENT_JSON_DECLARE(PowerTiersConfiguration)
