/*
 * Lists the JSON members of the online match messages: round input and actions, match, queue and
 * emote messages, and the outcome with its rewards. A Fields template hands the visitor a name and
 * a reference to the field, and RAID_JSON_RECORD binds the template to its type. Nested records
 * such as PlayerOutcome are visited as one member here and have their own list, so a new field is
 * added in the list of the type that holds it.
 */
#include "model/fight/match_models.h"
#include "sim/json/json_fields.h"
#include "sim/match/replay_json.h"
#include "sim/records/match_data_json.h"
#include "sim/records/owned_items_json.h"

namespace Model {
namespace {

template <class V, class R>
void AddRoundInputRequestFields(V& visit, R& r) {
  visit("m_Round", r.m_Round);
  visit("m_Score1", r.m_Score1);
  visit("m_Score2", r.m_Score2);
  visit("m_Actions", r.m_Actions);
}

template <class V, class R>
void RoundActionResponseFields(V& visit, R& r) {
  visit("m_Round", r.m_Round);
  visit("m_RandomSeeds", r.m_RandomSeeds);
  visit("m_RoundActions", r.m_RoundActions);
}

template <class V, class R>
void MatchResponseFields(V& visit, R& r) {
  visit("m_MatchData", r.m_MatchData);
  visit("m_Replay", r.m_Replay);
}

template <class V, class R>
void QueueResponseFields(V& visit, R& r) {
  // The key is a plain id, without the m_ prefix used in the lists above; the string, not the C++
  // name, is what the visitor receives.
  visit("id", r.id);
}

template <class V, class R>
void EmoteRequestFields(V& visit, R& r) {
  visit("emoteId", r.emoteId);
}

template <class V, class R>
void PlayerOutcomeFields(V& visit, R& r) {
  visit("m_DeltaGold", r.m_DeltaGold);
  visit("m_DeltaScore", r.m_DeltaScore);
  visit("m_DeltaELO", r.m_DeltaELO);
  visit("m_ELO", r.m_ELO);
  visit("m_StageProgress", r.m_StageProgress);
  visit("m_ExperienceGained", r.m_ExperienceGained);
  visit("m_PlayerData", r.m_PlayerData);
}

template <class V, class R>
void MatchRewardFields(V& visit, R& r) {
  visit("m_Chests", r.m_Chests);
  visit("m_SoftCurrency", r.m_SoftCurrency);
}

template <class V, class R>
void ValidateResponseFields(V& visit, R& r) {
  visit("m_ChecksumExpected", r.m_ChecksumExpected);
  visit("m_ScorePlayer1Expected", r.m_ScorePlayer1Expected);
  visit("m_ScorePlayer2Expected", r.m_ScorePlayer2Expected);
  visit("m_MatchType", r.m_MatchType);
  visit("m_MatchResult", r.m_MatchResult);
  visit("m_PlayerOutcome", r.m_PlayerOutcome);
  visit("m_Reward", r.m_Reward);
  // Absent and empty lists are different states for m_Heroes and m_Skills, as both are optionals
  // around a vector.
  visit("m_Heroes", r.m_Heroes);
  visit("m_Skills", r.m_Skills);
}

}  // namespace

RAID_JSON_RECORD(AddRoundInputRequest, AddRoundInputRequestFields)
RAID_JSON_RECORD(RoundActionResponse, RoundActionResponseFields)
RAID_JSON_RECORD(MatchResponse, MatchResponseFields)
RAID_JSON_RECORD(QueueResponse, QueueResponseFields)
RAID_JSON_RECORD(EmoteRequest, EmoteRequestFields)
RAID_JSON_RECORD(PlayerOutcome, PlayerOutcomeFields)
RAID_JSON_RECORD(MatchReward, MatchRewardFields)
RAID_JSON_RECORD(ValidateResponse, ValidateResponseFields)

}  // namespace Model
