// JSON form of the replay records, as the backend's round messages, the
// client's round post and the match document carry them. Member names are
// the records' field names; a round is written with its derived members
// ("m_HasActions1", "m_Actions1", ...) as well, and on reading an
// "m_Actions1" object takes the place of the "actions1" text.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/match/replay.h"

namespace Raid {

RAID_JSON_DECLARE(SkillAction)
RAID_JSON_DECLARE(PowerAction)
RAID_JSON_DECLARE(PerkAction)
RAID_JSON_DECLARE(ServerActions)
RAID_JSON_DECLARE(ServerRoundActions)
RAID_JSON_DECLARE(Replay)

}  // namespace Raid
