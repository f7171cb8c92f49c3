// JSON form of CharacterStats and ElementResistances: objects keyed by the
// field names ("m_Health", ..., "m_Fire", ...).
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/character_stats.h"
#include "sim/records/element_resistances.h"

namespace Raid {

RAID_JSON_DECLARE(CharacterStats)
RAID_JSON_DECLARE(ElementResistances)

}  // namespace Raid
