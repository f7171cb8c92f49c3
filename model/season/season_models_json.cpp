/*
 * Ties the season and ranking records to their JSON keys. Each record has one function template
 * that hands every member, with its key, to a visitor, and the RAID_JSON_RECORD lines at the end
 * attach that function to the type. The functions hold no state and make no decisions; what
 * happens to a member is up to the visitor. Lists and nested records are passed as whole members,
 * so the element types need bindings of their own.
 */
#include "model/season/season_models.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

// Both parameters are deduced: R may be a const or a mutable record, so one list can serve a
// visitor that only looks at members and one that fills them. The other functions follow the same
// pattern.
template <class V, class R>
void SeasonInformationRequestFields(V& visit, R& r) {
  visit("name", r.name);
  visit("description", r.description);
}

// The key is a literal apart from the member name, so renaming a member leaves the JSON unchanged,
// while editing the string changes the format.
template <class V, class R>
void SeasonELOSegmentResetRequestFields(V& visit, R& r) {
  visit("start", r.start);
  visit("end", r.end);
  visit("newELO", r.newELO);
}

template <class V, class R>
void SeasonSegmentRewardRequestFields(V& visit, R& r) {
  visit("start", r.start);
  visit("end", r.end);
  visit("chestId", r.chestId);
  visit("avatarId", r.avatarId);
}

// The league is an enum and goes through the same visit call as numbers and text, so the visitor
// has to accept Raid::League.
template <class V, class R>
void SeasonPVESegmentRewardRequestFields(V& visit, R& r) {
  visit("league", r.league);
  visit("chestId", r.chestId);
  visit("avatarId", r.avatarId);
}

// Same keys as QuillmarChestResponseFields; a key changed in one does not follow in the other.
template <class V, class R>
void QuillmarChestRequestFields(V& visit, R& r) {
  visit("id", r.id);
  visit("startELO", r.startELO);
  visit("intervalELO", r.intervalELO);
  visit("chestUpgrades", r.chestUpgrades);
}

template <class V, class R>
void ProgressionRewardRequestFields(V& visit, R& r) {
  visit("elo", r.elo);
  visit("itemType", r.itemType);
  visit("amount", r.amount);
  visit("id", r.id);
}

// The nested lists rely on the row types bound below, such as SeasonSegmentRewardRequest, which
// serves two keys here.
template <class V, class R>
void SeasonRequestFields(V& visit, R& r) {
  visit("startDate", r.startDate);
  visit("endDate", r.endDate);
  visit("number", r.number);
  visit("rewardTitle", r.rewardTitle);
  visit("rewardDescription", r.rewardDescription);
  visit("rewardImage", r.rewardImage);
  visit("information", r.information);
  // Upper-case ELO and PVE belong to the request keys alone; copying these lines into the reply's
  // list would bind the wrong names.
  visit("ELOSegmentsReset", r.ELOSegmentsReset);
  visit("ELOSegmentRewards", r.ELOSegmentRewards);
  visit("rankingSegmentRewards", r.rankingSegmentRewards);
  visit("PVERewards", r.PVERewards);
  visit("quillmarChest", r.quillmarChest);
  visit("progressionRewards", r.progressionRewards);
}

template <class V, class R>
void SeasonInformationResponseFields(V& visit, R& r) {
  visit("name", r.name);
  visit("description", r.description);
}

template <class V, class R>
void SeasonELOSegmentResetResponseFields(V& visit, R& r) {
  visit("start", r.start);
  visit("end", r.end);
  visit("newELO", r.newELO);
}

// One row shape for both eloSegmentRewards and rankingSegmentRewards of the reply.
template <class V, class R>
void SeasonSegmentRewardResponseFields(V& visit, R& r) {
  visit("start", r.start);
  visit("end", r.end);
  visit("chestId", r.chestId);
  visit("avatarId", r.avatarId);
}

template <class V, class R>
void SeasonPVESegmentRewardResponseFields(V& visit, R& r) {
  visit("league", r.league);
  visit("chestId", r.chestId);
  visit("avatarId", r.avatarId);
}

template <class V, class R>
void QuillmarChestResponseFields(V& visit, R& r) {
  visit("id", r.id);
  visit("startELO", r.startELO);
  visit("intervalELO", r.intervalELO);
  visit("chestUpgrades", r.chestUpgrades);
}

// Key for key the same as ProgressionRewardRequestFields.
template <class V, class R>
void ProgressionRewardResponseFields(V& visit, R& r) {
  visit("elo", r.elo);
  visit("itemType", r.itemType);
  visit("amount", r.amount);
  visit("id", r.id);
}

// The reply's own list, since its keys and members are not those of the request: id, start and end
// exist only here.
template <class V, class R>
void SeasonResponseFields(V& visit, R& r) {
  visit("startDate", r.startDate);
  visit("endDate", r.endDate);
  visit("id", r.id);
  // The TolkDate pair has keys separate from startDate and endDate above, so both forms can stand
  // in one body.
  visit("start", r.start);
  visit("end", r.end);
  visit("number", r.number);
  visit("rewardTitle", r.rewardTitle);
  visit("rewardDescription", r.rewardDescription);
  visit("rewardImage", r.rewardImage);
  visit("information", r.information);
  // Lower-case first letters, unlike ELOSegmentsReset and PVERewards in the request.
  visit("eloSegmentsReset", r.eloSegmentsReset);
  visit("eloSegmentRewards", r.eloSegmentRewards);
  visit("rankingSegmentRewards", r.rankingSegmentRewards);
  visit("pveRewards", r.pveRewards);
  visit("quillmarChest", r.quillmarChest);
  visit("progressionRewards", r.progressionRewards);
}

// These keys keep the m_ prefix, so they match the member names letter for letter.
template <class V, class R>
void RankingPlayerResponseFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Username", r.m_Username);
  visit("m_ELO", r.m_ELO);
}

template <class V, class R>
void RankingResponseFields(V& visit, R& r) {
  visit("m_UpdatedTime", r.m_UpdatedTime);
  // The elements are optional records, so the visitor has to handle a null inside the list as well
  // as an absent list.
  visit("m_Ranking", r.m_Ranking);
}

}  // namespace

// Placed outside the unnamed namespace but in the same source, where the field functions with
// internal linkage are still visible. A record paired with another record's function would visit
// the wrong keys.
RAID_JSON_RECORD(SeasonInformationRequest, SeasonInformationRequestFields)
RAID_JSON_RECORD(SeasonELOSegmentResetRequest, SeasonELOSegmentResetRequestFields)
RAID_JSON_RECORD(SeasonSegmentRewardRequest, SeasonSegmentRewardRequestFields)
RAID_JSON_RECORD(SeasonPVESegmentRewardRequest, SeasonPVESegmentRewardRequestFields)
RAID_JSON_RECORD(QuillmarChestRequest, QuillmarChestRequestFields)
RAID_JSON_RECORD(ProgressionRewardRequest, ProgressionRewardRequestFields)
RAID_JSON_RECORD(SeasonRequest, SeasonRequestFields)
RAID_JSON_RECORD(SeasonInformationResponse, SeasonInformationResponseFields)
RAID_JSON_RECORD(SeasonELOSegmentResetResponse, SeasonELOSegmentResetResponseFields)
RAID_JSON_RECORD(SeasonSegmentRewardResponse, SeasonSegmentRewardResponseFields)
RAID_JSON_RECORD(SeasonPVESegmentRewardResponse, SeasonPVESegmentRewardResponseFields)
RAID_JSON_RECORD(QuillmarChestResponse, QuillmarChestResponseFields)
RAID_JSON_RECORD(ProgressionRewardResponse, ProgressionRewardResponseFields)
RAID_JSON_RECORD(SeasonResponse, SeasonResponseFields)
RAID_JSON_RECORD(RankingPlayerResponse, RankingPlayerResponseFields)
RAID_JSON_RECORD(RankingResponse, RankingResponseFields)

}  // namespace Model
