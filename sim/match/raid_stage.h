// The built enemies of one raid stage, as the match start records carry them.
// Not the stage entry of a raid's configuration (SimConfig::RaidPVEConfig::
// RaidStage), which names its enemies by id.
#pragma once

#include "sim/combat/character_fwd.h"

namespace Raid {

class RaidStage {
 public:
  CharacterList m_RaidStageEnemies;
};

}  // namespace Raid
