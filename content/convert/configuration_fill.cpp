#include "content/convert/configuration_fill.h"

#include "content/convert/configuration_tables.h"

namespace SimDataConverter {

// The configuration assets are read as typed classes once their readers
// are registered; until then the look-ups answer none and the tables are
// empty (the simulator then offers no power tiers, no modification chances,
// no raid scaling and no tutorial scripts).
void FillConfigurationTables(Raid::StructGameDatabase& db) {
  db.m_PowersTierData = std::vector<Raid::PowerTiersByElo>();
  db.m_PowersModificationChances = std::vector<Raid::PowerModificationChance>();
  db.m_TutorialConfigs = Raid::TutorialConfigTable();
  db.m_RaidScalingData = std::vector<Raid::RaidScalingTier>();
}

}  // namespace SimDataConverter
