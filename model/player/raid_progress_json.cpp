/*
 * Passes each field of the run record to a visitor under its own name; const and mutable records
 * share the one list.
 */
#include "model/player/raid_progress.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void RaidProgressFields(V& visit, R& r) {
  visit("m_Time", r.m_Time);
  visit("m_Stage", r.m_Stage);
  visit("m_Score", r.m_Score);
  visit("m_Gold", r.m_Gold);
  visit("m_Runs", r.m_Runs);
  visit("m_PowerIds", r.m_PowerIds);
  visit("m_PassScores", r.m_PassScores);
}

}  // namespace

RAID_JSON_RECORD(RaidProgress, RaidProgressFields)

}  // namespace Model
