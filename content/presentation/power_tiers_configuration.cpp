/*
 * Pairs the JSON keys of the power tiers and modification chances with their fields; the elements
 * of m_PowerTiers are simulator records, hence the simulator's JSON header.
 */
#include "content/presentation/power_tiers_configuration.h"

#include "sim/database/game_database_json.h"

namespace {

template <class V, class R>
void ChancesDataFields(V& visit, R& r) {
  visit("m_ELO", r.m_ELO);
  visit("m_ModificationChances", r.m_ModificationChances);
}

template <class V, class R>
void PowerTiersConfigurationFields(V& visit, R& r) {
  visit("m_PowerTiers", r.m_PowerTiers);
  visit("m_ChancesPerElo", r.m_ChancesPerElo);
}

}  // namespace

CONTENT_JSON_RECORD(PowerTiersConfiguration::ChancesData, ChancesDataFields)
CONTENT_JSON_RECORD(PowerTiersConfiguration, PowerTiersConfigurationFields)
