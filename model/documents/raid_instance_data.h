// A raid's configuration as a document: the simulator configuration and the
// maps the raid can be played on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/documents/instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/sim_config.h"

namespace Model {

class RaidInstanceData : public InstanceData {
 public:
  struct RaidVariants {
    friend bool operator==(const RaidVariants&, const RaidVariants&) = default;
    std::optional<std::string> m_MapId;
    int32_t m_UnlockElo = 0;
  };

  std::optional<Raid::SimConfig> m_RaidConfig;
  std::optional<std::vector<RaidVariants>> m_PossibleMapIds;
  bool m_RandomizeMaps = false;
  int32_t m_RandomizeMapsELO = 0;
};

RAID_JSON_DECLARE(RaidInstanceData::RaidVariants)
RAID_JSON_DECLARE(RaidInstanceData)

}  // namespace Model
