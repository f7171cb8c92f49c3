#include "content/convert/configuration_fill.h"

#include "content/convert/configuration_tables.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/power_tiers_configuration.h"
#include "content/presentation/raid_scaling_configuration.h"
#include "content/tutorial/tutorial_data.h"

namespace SimDataConverter {

// An asset that is absent (not loaded, or not readable into its class)
// gives an empty table.
void FillConfigurationTables(Raid::StructGameDatabase& db) {
  const GameDataLookup& data = GameUtils::GameData();
  const PowerTiersConfiguration* powerTiers = data.GetPowerTiersConfiguration();
  db.m_PowersTierData = CreatePowerTiersData(powerTiers);
  db.m_PowersModificationChances = CreatePowerModificationChances(powerTiers);
  db.m_TutorialConfigs = CreateTutorialConfigs(data.GetTutorialData());
  db.m_RaidScalingData = CreateRaidScalingData(data.GetRaidScalingConfiguration());
}

}  // namespace SimDataConverter
