/*
 * Names each JSON key beside its field in one template per record, which RAID_JSON_RECORD then
 * binds to the type; a stat without a line here has no place in the JSON.
 */
#include "sim/records/character_stats_json.h"

#include "sim/json/json_fields.h"

namespace Raid {
namespace {

template <class V, class R>
void StatsFields(V& visit, R& r) {
  visit("m_Health", r.m_Health);
  visit("m_Attack", r.m_Attack);
  visit("m_Support", r.m_Support);
  visit("m_CritChance", r.m_CritChance);
  visit("m_CritDamage", r.m_CritDamage);
}

template <class V, class R>
void ResistanceFields(V& visit, R& r) {
  visit("m_Fire", r.m_Fire);
  visit("m_Nature", r.m_Nature);
  visit("m_Water", r.m_Water);
}

}  // namespace

RAID_JSON_RECORD(CharacterStats, StatsFields)
RAID_JSON_RECORD(ElementResistances, ResistanceFields)

}  // namespace Raid
