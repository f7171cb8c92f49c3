/*
 * Pairs the members of a raid document and its map variants with their JSON names, after the
 * fields shared by all instance documents.
 */
#include "model/documents/raid_instance_data.h"
#include "sim/json/json_fields.h"
#include "sim/records/sim_config_json.h"

namespace Model {
namespace {

template <class V, class R>
void RaidVariantsFields(V& visit, R& r) {
  visit("m_MapId", r.m_MapId);
  visit("m_UnlockElo", r.m_UnlockElo);
}

template <class V, class R>
void RaidFields(V& visit, R& r) {
  InstanceDataFields(visit, r);
  // The simulator configuration is a nested record whose JSON support comes from
  // sim_config_json.h.
  visit("m_RaidConfig", r.m_RaidConfig);
  visit("m_PossibleMapIds", r.m_PossibleMapIds);
  visit("m_RandomizeMaps", r.m_RandomizeMaps);
  visit("m_RandomizeMapsELO", r.m_RandomizeMapsELO);
}

}  // namespace

RAID_JSON_RECORD(RaidInstanceData::RaidVariants, RaidVariantsFields)
RAID_JSON_RECORD(RaidInstanceData, RaidFields)

}  // namespace Model
