/*
 * Lists the JSON members of the batch, ranking and match history documents and of the entry types
 * nested in them. A Fields template passes a visitor the member name and a reference to the
 * matching field, so one list serves whatever operation the visitor performs. RAID_JSON_RECORD at
 * the end ties a list to its type, and a field left out of the list is never seen by a visitor.
 */
#include "model/documents/ranking_documents.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void BatchPlayerEntryFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Username", r.m_Username);
  visit("m_Score", r.m_Score);
  visit("m_RaidTickets", r.m_RaidTickets);
}

template <class V, class R>
void BatchFields(V& visit, R& r) {
  // The inherited members go first, so they precede the batch's own in visiting order.
  InstanceDataFields(visit, r);
  visit("m_League", r.m_League);
  visit("m_Division", r.m_Division);
  visit("m_PromotePercentage", r.m_PromotePercentage);
  visit("m_DemotePercentage", r.m_DemotePercentage);
  visit("m_NumPlayers", r.m_NumPlayers);
  visit("m_Players", r.m_Players);
}

template <class V, class R>
void PlayerRankingFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Username", r.m_Username);
  visit("m_ELO", r.m_ELO);
}

template <class V, class R>
void RankingFields(V& visit, R& r) {
  InstanceDataFields(visit, r);
  visit("m_Ranking", r.m_Ranking);
}

template <class V, class R>
void MatchHistoryFields(V& visit, R& r) {
  visit("m_Timestamp", r.m_Timestamp);
  visit("m_MatchId", r.m_MatchId);
}

template <class V, class R>
void HistoryFields(V& visit, R& r) {
  InstanceDataFields(visit, r);
  visit("m_Matches", r.m_Matches);
}

}  // namespace

RAID_JSON_RECORD(BatchInstanceData::BatchPlayerEntry, BatchPlayerEntryFields)
RAID_JSON_RECORD(BatchInstanceData, BatchFields)
RAID_JSON_RECORD(RankingInstanceData::PlayerRankingData, PlayerRankingFields)
RAID_JSON_RECORD(RankingInstanceData, RankingFields)
RAID_JSON_RECORD(HistoryInstanceData::MatchHistory, MatchHistoryFields)
RAID_JSON_RECORD(HistoryInstanceData, HistoryFields)

}  // namespace Model
