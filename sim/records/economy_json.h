// JSON form of the economy and collection records.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/economy.h"

namespace Raid {

// Nested types are listed one by one beside the types that hold them. Each line pairs with a
// RAID_JSON_RECORD in economy_json.cpp, so a new record needs a line in both.
RAID_JSON_DECLARE(Cost)
RAID_JSON_DECLARE(Rarity::LevelCosts)
RAID_JSON_DECLARE(Rarity::AmountPerELO)
RAID_JSON_DECLARE(Rarity::CostPerUnit)
RAID_JSON_DECLARE(Rarity::MasteryRerollData)
RAID_JSON_DECLARE(Rarity)
RAID_JSON_DECLARE(Emote)
RAID_JSON_DECLARE(Avatar)
RAID_JSON_DECLARE(Rune)
RAID_JSON_DECLARE(Mastery::MasteryEffect::MasteryRetarget)
RAID_JSON_DECLARE(Mastery::MasteryEffect)
RAID_JSON_DECLARE(Mastery)
RAID_JSON_DECLARE(Quest)
RAID_JSON_DECLARE(HeroVariantData)

}  // namespace Raid
