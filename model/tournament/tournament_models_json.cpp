/*
 * Ties the tournament request and response records to their JSON member names. Each field template
 * hands a visitor one name and one member at a time, and the registrations at the end pair every
 * record type with its template. Visitor and record are both template parameters, so one list can
 * serve a const record as well as a mutable one. The names are plain string literals: renaming a
 * C++ member leaves its JSON name as it was, and changing a literal changes the document.
 */
#include "model/tournament/tournament_models.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

// The names keep the m_ prefix here, although the other request records use plain ones such as
// "startDate". The spelling belongs to the JSON and can't be evened out.
template <class V, class R>
void TournamentInformationRequestFields(V& visit, R& r) {
  visit("m_Name", r.m_Name);
  visit("m_Summary", r.m_Summary);
  visit("m_Description", r.m_Description);
}

template <class V, class R>
void RankingSegmentRewardRequestFields(V& visit, R& r) {
  visit("start", r.start);
  visit("end", r.end);
  visit("rewards", r.rewards);
}

template <class V, class R>
void ParticipationRewardsRequestFields(V& visit, R& r) {
  visit("chestId", r.chestId);
}

template <class V, class R>
void TournamentRequestFields(V& visit, R& r) {
  visit("startDate", r.startDate);
  visit("endDate", r.endDate);
  visit("level", r.level);
  visit("raidId", r.raidId);
  visit("tolkIdRequired", r.tolkIdRequired);
  visit("elixirIdRequired", r.elixirIdRequired);
  visit("validateOwnership", r.validateOwnership);
  visit("isWeb3", r.isWeb3);
  visit("information", r.information);
  visit("rankingSize", r.rankingSize);
  visit("displayRankingSize", r.displayRankingSize);
  visit("participationRewards", r.participationRewards);
  visit("rankingRewards", r.rankingRewards);
}

template <class V, class R>
void TournamentInformationResponseFields(V& visit, R& r) {
  visit("m_Name", r.m_Name);
  visit("m_Summary", r.m_Summary);
  visit("m_Description", r.m_Description);
}

template <class V, class R>
void RankingSegmentRewardResponseFields(V& visit, R& r) {
  visit("m_Start", r.m_Start);
  visit("m_End", r.m_End);
  visit("m_Rewards", r.m_Rewards);
}

template <class V, class R>
void ParticipationRewardsResponseFields(V& visit, R& r) {
  visit("m_ChestId", r.m_ChestId);
}

// "m_StartDate" and "m_Start" are separate members, as are "m_EndDate" and "m_End", and all four
// are visited. The request has only the two dates.
template <class V, class R>
void TournamentResponseFields(V& visit, R& r) {
  visit("m_StartDate", r.m_StartDate);
  visit("m_EndDate", r.m_EndDate);
  visit("m_Start", r.m_Start);
  visit("m_End", r.m_End);
  visit("m_Level", r.m_Level);
  visit("m_RaidId", r.m_RaidId);
  visit("m_TolkIdRequired", r.m_TolkIdRequired);
  visit("m_ElixirIdRequired", r.m_ElixirIdRequired);
  visit("m_ValidateOwnership", r.m_ValidateOwnership);
  visit("m_IsWeb3", r.m_IsWeb3);
  visit("m_Information", r.m_Information);
  visit("m_RankingSize", r.m_RankingSize);
  visit("m_DisplayRankingSize", r.m_DisplayRankingSize);
  visit("m_ParticipationRewards", r.m_ParticipationRewards);
  visit("m_RankingRewards", r.m_RankingRewards);
}

// Not interchangeable with the field list of TournamentPlayer: the team is called
// "m_SelectedHeroes" here and "m_HeroTeam" there, and only this record has a level.
template <class V, class R>
void TournamentPlayerResponseFields(V& visit, R& r) {
  visit("m_ELO", r.m_ELO);
  visit("m_MatchesPlayed", r.m_MatchesPlayed);
  visit("m_Level", r.m_Level);
  visit("m_SelectedHeroes", r.m_SelectedHeroes);
  visit("m_HeroEquipments", r.m_HeroEquipments);
}

// The one response record whose names have no m_ prefix.
template <class V, class R>
void TournamentRewardsResponseFields(V& visit, R& r) {
  visit("information", r.information);
  visit("rankingPosition", r.rankingPosition);
  visit("chests", r.chests);
}

}  // namespace

// The field templates live in the unnamed namespace, so their registrations have to stay in this
// file and below them. A new record needs both a template and a line here.
RAID_JSON_RECORD(TournamentInformationRequest, TournamentInformationRequestFields)
RAID_JSON_RECORD(RankingSegmentRewardRequest, RankingSegmentRewardRequestFields)
RAID_JSON_RECORD(ParticipationRewardsRequest, ParticipationRewardsRequestFields)
RAID_JSON_RECORD(TournamentRequest, TournamentRequestFields)
RAID_JSON_RECORD(TournamentInformationResponse, TournamentInformationResponseFields)
RAID_JSON_RECORD(RankingSegmentRewardResponse, RankingSegmentRewardResponseFields)
RAID_JSON_RECORD(ParticipationRewardsResponse, ParticipationRewardsResponseFields)
RAID_JSON_RECORD(TournamentResponse, TournamentResponseFields)
RAID_JSON_RECORD(TournamentPlayerResponse, TournamentPlayerResponseFields)
RAID_JSON_RECORD(TournamentRewardsResponse, TournamentRewardsResponseFields)

}  // namespace Model
