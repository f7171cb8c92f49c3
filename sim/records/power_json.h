// JSON form of perks, powers, power effects, movesets and mana alteration
// enchantments, as the game database document stores them.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/moveset.h"
#include "sim/records/perk.h"
#include "sim/records/power.h"

namespace Raid {

RAID_JSON_DECLARE(Perk)
RAID_JSON_DECLARE(PowerEffect)
RAID_JSON_DECLARE(Power)
RAID_JSON_DECLARE(Moveset)
RAID_JSON_DECLARE(ManaAlterationEnchantment)

}  // namespace Raid
