// Fills the tables of the simulator's database that come from the
// configuration assets (power tiers, modification chances, tutorial
// configurations, raid scaling) from the loaded assets.
#pragma once

#include "sim/database/game_database_record.h"

namespace SimDataConverter {

void FillConfigurationTables(Raid::StructGameDatabase& db);

}  // namespace SimDataConverter
