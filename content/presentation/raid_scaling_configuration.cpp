/*
 * Binds the list of raid scaling tiers, whose elements are simulator records, to its one JSON key.
 */
#include "content/presentation/raid_scaling_configuration.h"

#include "sim/database/game_database_json.h"

namespace {

template <class V, class R>
void RaidScalingConfigurationFields(V& visit, R& r) {
  visit("m_RaidScalingConfig", r.m_RaidScalingConfig);
}

}  // namespace

CONTENT_JSON_RECORD(RaidScalingConfiguration, RaidScalingConfigurationFields)
