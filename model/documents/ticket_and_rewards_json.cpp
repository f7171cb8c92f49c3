/*
 * Lists the JSON members of the ticket and daily reward documents: a Fields template offers names
 * and field references to a visitor, and RAID_JSON_RECORD binds it to its type.
 */
#include "model/documents/ticket_and_rewards.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void TicketFields(V& visit, R& r) {
  InstanceDataFields(visit, r);
  visit("m_ELO", r.m_ELO);
  visit("m_Level", r.m_Level);
  visit("m_Delete", r.m_Delete);
  visit("m_ExtraField", r.m_ExtraField);
}

template <class V, class R>
void RewardDataFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Id", r.m_Id);
  visit("m_Amount", r.m_Amount);
}

template <class V, class R>
void DailyRewardsFields(V& visit, R& r) {
  // Without this call the members inherited from InstanceData would be skipped.
  InstanceDataFields(visit, r);
  visit("m_StarterRewards", r.m_StarterRewards);
  visit("m_CyclicRewards", r.m_CyclicRewards);
}

}  // namespace

RAID_JSON_RECORD(TicketInstanceData, TicketFields)
RAID_JSON_RECORD(DailyRewardsData::RewardData, RewardDataFields)
RAID_JSON_RECORD(DailyRewardsData, DailyRewardsFields)

}  // namespace Model
